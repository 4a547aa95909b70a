/*
 * Builds a looping clip at 30 frames a second, one scale applied to both axes.
 */
#include "display/LoadingAnimation.h"

namespace zorvath {

LoadingAnimation::LoadingAnimation(platform::Signal<double>& tick, double scale)
    : ClipAnimation(tick)
{
    addChild(overlay_);
    prepareClip(loadingClip_, FRAME_RATE);
    setScaleX(scale);
    setScaleY(scale);
    loop = true;
}

} // namespace zorvath
