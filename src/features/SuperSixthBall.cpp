/*
 * Keeps its effect in one flag of the game model; the display is needed on removal alone, to
 * change what the TV shows.
 */
#include "features/SuperSixthBall.h"

#include "display/GameDisplay.h"
#include "model/GameState.h"

namespace zorvath {

SuperSixthBall::SuperSixthBall(GameState& gameState, GameDisplay& display)
    : gameState_(gameState)
    , display_(display)
{ }

void SuperSixthBall::applyInstant()
{
    gameState_.superSixthBall = true;
}

void SuperSixthBall::remove()
{
    gameState_.superSixthBall = false;
    display_.showTvVaridovuze();
}

} // namespace zorvath
