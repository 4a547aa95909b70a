/*
 * Points the game at the super bat's tables, picking the pair by what is in force.
 */
#include "features/SuperBat.h"

#include "features/StrokePairs.h"
#include "model/GameState.h"

namespace zorvath {

SuperBat::SuperBat(GameState& gameState)
    : gameState_(gameState)
{ }

void SuperBat::applyInstant()
{
    // EasyShots must come earlier in the list for SUPERBAT_EASY to be chosen.
    const StrokePair& pair
        = StrokePairs::EASY.resultsInForce(gameState_) ? StrokePairs::SUPERBAT_EASY : StrokePairs::SUPERBAT;
    pair.putInForce(gameState_);
}

void SuperBat::remove()
{
    StrokePairs::STANDARD.putInForce(gameState_);
}

} // namespace zorvath
