/*
 * Marks the balls as invisible by a ball type in the model, and changes nothing in the scene
 * itself but the TV image.
 */
#include "features/InvisiBalls.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"
#include "model/BallType.h"
#include "model/GameState.h"

namespace zorvath {

void InvisiBalls::applyInstant()
{
    gameState_.ballType.add(BallType::INVISI_BALL);
    display_.showTvImage(Constant::TV_INVISIBALL);
}

void InvisiBalls::remove()
{
    gameState_.ballType.remove(BallType::INVISI_BALL);
    display_.showTvVaridovuze();
}

} // namespace zorvath
