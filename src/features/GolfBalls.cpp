/*
 * Changes the ball type and the stroke tables together, so the smaller ball is played with its own
 * timing.
 */
#include "features/GolfBalls.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"
#include "features/StrokePairs.h"
#include "model/BallType.h"
#include "model/GameState.h"

namespace zorvath {

void GolfBalls::applyInstant()
{
    gameState_.ballType.add(BallType::GOLF_BALL);
    // Replaces whichever pair was in force, including one that EasyShots chose earlier in the
    // list.
    StrokePairs::GOLF.putInForce(gameState_);
    display_.showTvImage(Constant::TV_GOLFBALL);
}

void GolfBalls::remove()
{
    gameState_.ballType.remove(BallType::GOLF_BALL);
    StrokePairs::STANDARD.putInForce(gameState_);
    display_.showTvVaridovuze();
}

} // namespace zorvath
