/*
 * Plays without stumps by the same model, table and scene changes as NoStumps makes for a
 * temporary use.
 */
#include "features/SixtySeconds.h"

#include "display/GameDisplay.h"
#include "features/StrokePairs.h"
#include "model/GameState.h"

namespace zorvath {

SixtySeconds::SixtySeconds(GameState& gameState, GameDisplay& display)
    : gameState_(gameState)
    , display_(display)
{ }

// The announced and temporary forms are not overridden, so they end up here as well.
void SixtySeconds::applyInstant()
{
    gameState_.noStumps = true;
    StrokePairs::NOSTUMPS.putInForce(gameState_);
    display_.removeStumps();
}

void SixtySeconds::remove()
{
    StrokePairs::STANDARD.putInForce(gameState_);
    gameState_.noStumps = false;
    display_.restoreStumps();
    display_.showTvVaridovuze();
}

} // namespace zorvath
