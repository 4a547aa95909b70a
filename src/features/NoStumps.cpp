/*
 * Takes the stumps out of the model, the stroke tables and the scene, and puts them back in all
 * three.
 */
#include "features/NoStumps.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"
#include "features/StrokePairs.h"
#include "model/GameState.h"

namespace zorvath {

void NoStumps::applyInstant()
{
    applyExtra();
    display_.showTvImage(Constant::TV_NOSTUMPS);
}

void NoStumps::applyExtra()
{
    gameState_.noStumps = true;
    StrokePairs::NOSTUMPS.putInForce(gameState_);
    display_.removeStumps();
}

void NoStumps::remove()
{
    // Goes to STANDARD whatever is in force, so NOSTUMPS_EASY ends here too.
    StrokePairs::STANDARD.putInForce(gameState_);
    gameState_.noStumps = false;
    display_.restoreStumps();
    display_.showTvVaridovuze();
}

} // namespace zorvath
