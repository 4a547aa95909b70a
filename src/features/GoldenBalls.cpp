/*
 * Sets the run multiplier and the golden ball type, with the TV image as a separate step.
 */
#include "features/GoldenBalls.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"
#include "model/BallType.h"
#include "model/GameState.h"

namespace zorvath {

void GoldenBalls::applyInstant()
{
    applyExtra();
    display_.showTvImage(Constant::TV_GOLDENBALL);
}

// Leaves out the TV image, so a temporary use keeps what the TV shows.
void GoldenBalls::applyExtra()
{
    gameState_.runMultiplier = 6;
    gameState_.ballType.add(BallType::GOLDEN_BALL);
}

void GoldenBalls::remove()
{
    // Set and not divided, so one removal is enough after two applications.
    gameState_.runMultiplier = 1;
    gameState_.ballType.remove(BallType::GOLDEN_BALL);
    display_.showTvVaridovuze();
}

} // namespace zorvath
