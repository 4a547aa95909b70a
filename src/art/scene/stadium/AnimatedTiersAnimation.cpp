/*
 * Slides four text holders leftwards round an 800-unit run. The constructor names and attaches
 * them once; poseFrame derives every position from the frame number alone, keeping no state
 * between frames.
 */
#include "art/scene/stadium/AnimatedTiersAnimation.h"

#include "art/scene/stadium/StadiumGeometry.h"

#include <algorithm>
#include <string>

namespace zorvath::art::stadium {

namespace {

constexpr double SPACING = 200;
constexpr double RUN = SPACING * 4;
constexpr double RUN_LEFT = NATIVE_CENTRE_X - RUN / 2;
constexpr double FADE = 70;

} // namespace

AnimatedTiersAnimation::AnimatedTiersAnimation()
    : TimelineClip(FRAMES)
{
    for (std::size_t i = 0; i < holders_.size(); ++i) {
        holders_[i].setName("textField" + std::to_string(i + 1));
        addChild(holders_[i]);
    }
}

void AnimatedTiersAnimation::poseFrame(int frame)
{
    // Whole frames of the loop, so the last frame lands exactly on the first one's places.
    const double travelled = RUN * ((frame - 1) % (FRAMES - 1)) / (FRAMES - 1);
    const double middle = (BANNER_TOP_Y + BANNER_BOTTOM_Y) / 2;
    for (std::size_t i = 0; i < holders_.size(); ++i) {
        // Adding RUN keeps the offset positive, so one subtraction is enough to wrap it: at frame
        // 31 travelled is 400 and the holders sit at 400, 600, 0 and 200.
        double offset = SPACING * static_cast<double>(i) + RUN - travelled;
        if (offset >= RUN)
            offset -= RUN;
        const double x = RUN_LEFT + offset;
        holders_[i].setX(x - NATIVE_CENTRE_X);
        holders_[i].setY(standY(x, middle) - NATIVE_CENTRE_Y);
        // Alpha reaches 0 at both ends, which hides the jump at the wrap; 35 units in, it is 0.5.
        holders_[i].setAlpha(std::clamp(std::min(offset, RUN - offset) / FADE, 0.0, 1.0));
    }
}

} // namespace zorvath::art::stadium
