/*
 * Works through the display alone: the speed information is hidden or shown, and nothing in the
 * game model is changed.
 */
#include "features/HiddenSpeedIndicators.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"

namespace zorvath {

void HiddenSpeedIndicators::applyInstant()
{
    display_.hideVaridovuzeSpeedInfo();
    display_.showTvImage(Constant::TV_HIDDEN);
}

void HiddenSpeedIndicators::remove()
{
    display_.showVaridovuzeSpeedInfo();
    display_.showTvVaridovuze();
}

} // namespace zorvath
