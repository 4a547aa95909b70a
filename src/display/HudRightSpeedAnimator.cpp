/*
 * Turns a speed code into the bar's colour and length: the switch settles both first, so the bar
 * is touched only for a known code. The random and fast codes share the full length and differ in
 * tint alone.
 */
#include "display/HudRightSpeedAnimator.h"

#include "config/Constant.h"

namespace zorvath {

void HudRightSpeedAnimator::setSpeed(int speed)
{
    const platform::ColorTransform* tint = nullptr;
    double length = 1;
    switch (speed) {
    case Constant::SPEED_RANDOM:
        tint = &Constant::COLOR_TRANSFORM_RANDOM;
        break;
    case Constant::SPEED_FAST:
        tint = &Constant::COLOR_TRANSFORM_FAST;
        break;
    case Constant::SPEED_MEDIUM:
        tint = &Constant::COLOR_TRANSFORM_MEDIUM;
        length = 0.66;
        break;
    case Constant::SPEED_SLOW:
        tint = &Constant::COLOR_TRANSFORM_SLOW;
        length = 0.33;
        break;
    default:
        return;
    }
    bar().setColorTransform(*tint);
    bar().setScaleX(length);
}

} // namespace zorvath
