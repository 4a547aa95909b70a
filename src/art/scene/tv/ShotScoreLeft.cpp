/*
 * Picks the left side and red colouring; ShotScore does the rest.
 */
#include "art/scene/tv/ShotScoreLeft.h"

namespace zorvath::art {

ShotScoreLeft::ShotScoreLeft()
    : ShotScore(TvSide::left, false)
{ }

} // namespace zorvath::art
