/*
 * Picks the right side and red colouring; ShotScore does the rest.
 */
#include "art/scene/tv/ShotScoreRight.h"

namespace zorvath::art {

ShotScoreRight::ShotScoreRight()
    : ShotScore(TvSide::right, false)
{ }

} // namespace zorvath::art
