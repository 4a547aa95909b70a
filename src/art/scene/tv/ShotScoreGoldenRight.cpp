/*
 * Picks the right side and gold colouring; ShotScore does the rest.
 */
#include "art/scene/tv/ShotScoreGoldenRight.h"

namespace zorvath::art {

ShotScoreGoldenRight::ShotScoreGoldenRight()
    : ShotScore(TvSide::right, true)
{ }

} // namespace zorvath::art
