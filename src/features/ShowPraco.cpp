/*
 * Turns one flag of the game model on and off, without using display or sound.
 */
#include "features/ShowPraco.h"

#include "model/GameState.h"

namespace zorvath {

ShowPraco::ShowPraco(GameState& gameState)
    : gameState_(gameState)
{ }

void ShowPraco::applyInstant()
{
    gameState_.showPraco = true;
}

void ShowPraco::remove()
{
    gameState_.showPraco = false;
}

} // namespace zorvath
