/*
 * Draws a burst of glow, rays and outline that spreads from the score panel as it fades. Each pose
 * is worked out from the frame number alone, so no frame depends on the one before. The geometry
 * comes from HudLeftScore's constants and follows that panel if it is moved or resized.
 */
#include "art/scene/hud/HudLeftScoreHigh.h"

#include "art/Palette.h"
#include "art/scene/hud/HudLeftScore.h"

#include <cmath>

namespace zorvath::art {

HudLeftScoreHigh::HudLeftScoreHigh()
    : TimelineClip(FRAMES)
{
    addChild(burst_);
}

void HudLeftScoreHigh::poseFrame(int frame)
{
    using platform::GradientStop;
    using platform::Paint;
    using platform::Path;
    using platform::Stroke;
    auto& g = burst_.graphics();
    g.clear();
    if (frame >= FRAMES)
        return;
    // Runs from 0 on frame 1 to 1 on frame 23, (23 - 1) / 22, where the fade reaches zero; frame
    // 24 has already returned.
    const double t = static_cast<double>(frame - 1) / (FRAMES - 2);
    const double fade = 1 - t;
    const double cx = HudLeftScore::LEFT + HudLeftScore::WIDTH / 2;
    const double cy = HudLeftScore::TOP + HudLeftScore::HEIGHT / 2;
    const double grow = 1 + t * 0.5;
    g.fill(Path().roundRect(HudLeftScore::LEFT - 10 * grow, HudLeftScore::TOP - 6 * grow,
               HudLeftScore::WIDTH + 20 * grow, HudLeftScore::HEIGHT + 12 * grow, 12),
        Paint::radial(cx, cy, HudLeftScore::WIDTH * 0.7 * grow,
            { GradientStop { 0, palette::ACCENT, 0.8 * fade }, GradientStop { 1, palette::ACCENT, 0 } }));
    for (int i = 0; i < 16; ++i) {
        const double a = i * 3.14159265358979323846 / 8 + t * 0.6;
        const double inner = 30 + t * 40;
        // Rays shorten from 32 to 6 as they move out, before the 2.4 and 0.7 factors flatten their
        // ring to suit the wide panel.
        const double outer = inner + 26 * fade + 6;
        g.line(cx + std::cos(a) * inner * 2.4, cy + std::sin(a) * inner * 0.7, cx + std::cos(a) * outer * 2.4,
            cy + std::sin(a) * outer * 0.7, Stroke::solid(2.2, i % 2 == 0 ? palette::ACCENT : palette::TEXT, fade));
    }
    g.stroke(Path().roundRect(HudLeftScore::LEFT - 3 - 14 * t, HudLeftScore::TOP - 3 - 8 * t,
                 HudLeftScore::WIDTH + 6 + 28 * t, HudLeftScore::HEIGHT + 6 + 16 * t, 9),
        Stroke::solid(2.5, palette::FLOODLIGHT_WHITE, fade));
}

} // namespace zorvath::art
