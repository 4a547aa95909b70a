/*
 * Switches the model's flag and the stumps in the scene together, so that what is played and what
 * is seen agree.
 */
#include "features/BigStumps.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"
#include "model/GameState.h"

namespace zorvath {

void BigStumps::applyInstant()
{
    gameState_.bigStumps = true;
    display_.bigStumps();
    display_.showTvImage(Constant::TV_BIGSTUMPS);
}

void BigStumps::remove()
{
    display_.restoreStumps();
    gameState_.bigStumps = false;
    display_.showTvVaridovuze();
}

} // namespace zorvath
