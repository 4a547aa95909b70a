#include "art/scene/tv/ShotScore.h"

#include "art/Palette.h"

#include <algorithm>
#include <cmath>

namespace zorvath::art {

ShotScore::ShotScore(TvSide side, bool golden)
    : TimelineClip(FRAMES, { { "static", FRAMES } })
    , holder_(golden)
    , centre_(tvScreenOffset(side))
{
    using platform::GradientStop;
    using platform::Paint;
    using platform::Path;
    const double hw = TV_SCREEN_HALF_WIDTH;
    const double hh = TV_SCREEN_HALF_HEIGHT;
    // Blanks the picture beneath (the welcome or a feature's picture) so only the result shows.
    plate_.graphics().fill(Path().rect(-hw, -hh, 2 * hw, 2 * hh),
        Paint::linear(0, -hh, 0, hh, { GradientStop { 0, 0x0B1424 }, GradientStop { 1, 0x03060C } }));
    plate_.setX(centre_.x);
    plate_.setY(centre_.y);
    addChild(plate_);

    ray_ = golden ? palette::BALL_GOLD : 0xFF5A3A;
    burst_.setX(centre_.x);
    burst_.setY(centre_.y);
    addChild(burst_);

    holder_.setName("scoreHolder");
    holder_.setFollowsParent(false);
    holder_.setX(centre_.x);
    holder_.setY(centre_.y);
    addChild(holder_);
}

void ShotScore::poseFrame(int frame)
{
    using platform::GradientStop;
    using platform::Paint;
    using platform::Path;
    // Frames 1-8 pop the number in with an overshoot, the rays spin out and fade by the still.
    const double t = std::min(1.0, (frame - 1) / 7.0);
    const double pop = frame >= FRAMES ? 1 : 0.3 + 0.7 * t + 0.12 * std::sin(t * 3.14159265358979323846);
    holder_.setScaleX(pop);
    holder_.setScaleY(pop);
    const double fade = frame >= FRAMES ? 0 : std::max(0.0, 1 - (frame - 1) / 14.0);
    burst_.setAlpha(fade);
    burst_.setVisible(fade > 0);
    // Redrawn turned rather than rotated, so the rays stay inside the screen's bounds.
    auto& g = burst_.graphics();
    g.clear();
    for (int i = 0; i < 12; ++i) {
        const double a = i * 3.14159265358979323846 / 6 + frame * 0.07;
        g.fill(Path()
                   .moveTo(0, 0)
                   .lineTo(std::cos(a - 0.12) * 29, std::sin(a - 0.12) * 29)
                   .lineTo(std::cos(a + 0.12) * 29, std::sin(a + 0.12) * 29)
                   .close(),
            Paint::radial(0, 0, 29, { GradientStop { 0, ray_, 0.7 }, GradientStop { 1, ray_, 0 } }));
    }
    const double burstScale = 0.5 + 0.5 * t;
    burst_.setScaleX(burstScale);
    burst_.setScaleY(burstScale);
}

} // namespace zorvath::art
