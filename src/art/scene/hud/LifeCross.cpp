#include "art/scene/hud/LifeCross.h"

#include <algorithm>

namespace zorvath::art {

LifeCross::LifeCross(double x, double y)
    : TimelineClip(FRAMES)
    , x_(x)
    , y_(y)
{
    addChild(strokes_);
}

void LifeCross::poseFrame(int frame)
{
    using platform::Stroke;
    constexpr double arm = 10;
    auto& g = strokes_.graphics();
    g.clear();
    // Nothing on the first frame, so the art at rest shows every life whole; then one stroke and
    // the other, each slashed in over half the clip.
    const double progress = static_cast<double>(frame - 1) / (FRAMES - 1);
    if (progress <= 0)
        return;
    const double first = std::min(1.0, 2 * progress);
    const double second = std::clamp(2 * progress - 1, 0.0, 1.0);
    // The lost life dims under the cross as it is drawn, so it reads as gone at a glance.
    g.fill(platform::Path().circle(x_, y_, 9), platform::Paint::solid(0x05070D, 0.62 * progress));
    // White on a dark edge: it stands off the red ball and the dark panel alike.
    auto slash = [&](double x0, double y0, double x1, double y1, double part) {
        if (part <= 0)
            return;
        const double ex = x0 + (x1 - x0) * part;
        const double ey = y0 + (y1 - y0) * part;
        g.line(x0, y0, ex, ey, Stroke::solid(6.4, 0x000000, 0.75));
        g.line(x0, y0, ex, ey, Stroke::solid(3.4, 0xFFFFFF));
    };
    slash(x_ - arm, y_ - arm, x_ + arm, y_ + arm, first);
    slash(x_ + arm, y_ - arm, x_ - arm, y_ + arm, second);
}

} // namespace zorvath::art
