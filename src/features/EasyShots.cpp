/*
 * Chooses a pair of stroke tables by the one already in force and points the game at it.
 */
#include "features/EasyShots.h"

#include "features/StrokePairs.h"
#include "model/GameState.h"

namespace zorvath {

EasyShots::EasyShots(GameState& gameState)
    : gameState_(gameState)
{ }

void EasyShots::applyInstant()
{
    // Read before anything is written: with NOSTUMPS in force the choice is NOSTUMPS_EASY, with
    // STANDARD or GOLF it is EASY.
    const StrokePair& pair
        = StrokePairs::NOSTUMPS.resultsInForce(gameState_) ? StrokePairs::NOSTUMPS_EASY : StrokePairs::EASY;
    pair.putInForce(gameState_);
}

void EasyShots::remove()
{
    StrokePairs::STANDARD.putInForce(gameState_);
}

} // namespace zorvath
