/*
 * Redraws a fading glow, two floor rings and twelve sparkles from scratch for each frame. All of
 * them follow one progress value, so a frame looks the same however it is reached.
 */
#include "art/scene/swap/AddPlayer2.h"

#include "art/scene/swap/StandingBatsman.h"

#include <cmath>

namespace zorvath::art {

AddPlayer2::AddPlayer2()
    : TimelineClip(FRAMES)
{
    addChild(glow_);
}

void AddPlayer2::poseFrame(int frame)
{
    using platform::GradientStop;
    using platform::Paint;
    using platform::Path;
    using platform::Stroke;
    auto& g = glow_.graphics();
    g.clear();
    // Returning after the clear leaves the last frame empty.
    if (frame >= FRAMES)
        return;
    const double t = static_cast<double>(frame - 1) / (FRAMES - 1);
    const double fade = 1 - t;
    const platform::Rect figure = StandingBatsman().boundsInParent();
    const double cx = figure.x + figure.width / 2;
    const double cy = figure.y + figure.height / 2;
    const double floor = StandingBatsman::inClip({ 0, 0 }).y;
    g.fill(Path().ellipse(cx, cy, figure.width * 0.8, figure.height * 0.6),
        Paint::radial(cx, cy, figure.height * 0.6,
            { GradientStop { 0, 0x8FE3FF, 0.35 * fade }, GradientStop { 1, 0x8FE3FF, 0 } }));
    for (int ring = 0; ring < 2; ++ring) {
        // The second ring starts 27 units further out (47 against 20) and at 60% of the first
        // one's strength; both grow at the same rate.
        const double r = 20 + (t + ring * 0.3) * 90;
        g.stroke(Path().ellipse(cx, floor, r, r * 0.22), Stroke::solid(3, 0xBFF0FF, fade * (1 - ring * 0.4)));
    }
    for (int i = 0; i < 12; ++i) {
        const double a = i * 0.5236 + t * 2;
        const double x = cx + std::cos(a) * (figure.width * 0.45);
        // The remainder wraps a sparkle that passes the figure's bottom back to its top, so all
        // stay within his height.
        const double y = figure.y + std::fmod(i * 37.0 + t * 60, figure.height);
        g.fillCircle(x, y, 2.2, 0xFFFFFF, fade);
    }
}

} // namespace zorvath::art
