/*
 * Picks the left side and gold colouring; ShotScore does the rest.
 */
#include "art/scene/tv/ShotScoreGoldenLeft.h"

namespace zorvath::art {

ShotScoreGoldenLeft::ShotScoreGoldenLeft()
    : ShotScore(TvSide::left, true)
{ }

} // namespace zorvath::art
