#include "features/ShowPraco.h"

#include "model/GameState.h"

namespace zorvath {

ShowPraco::ShowPraco(GameState& gameState)
    : gameState_(gameState)
{ }

void ShowPraco::apply()
{
    applyInstant();
}

void ShowPraco::applyInstant()
{
    gameState_.showPraco = true;
}

void ShowPraco::applyExtra()
{
    applyInstant();
}

void ShowPraco::remove()
{
    gameState_.showPraco = false;
}

} // namespace zorvath
