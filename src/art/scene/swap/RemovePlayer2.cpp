/*
 * Works out every frame from the frame number alone, with no counter kept between calls. The
 * batsman is drawn once by StandingBatsman and is only tinted, stretched, faded and moved here,
 * while the charge around him is cleared and redrawn. StandingBatsman::inClip supplies the points
 * that tie the effects to his place.
 */
#include "art/scene/swap/RemovePlayer2.h"

#include "art/scene/swap/Lightning.h"

#include <algorithm>
#include <cmath>

namespace zorvath::art {
namespace {

using platform::GradientStop;
using platform::Paint;
using platform::Path;

constexpr std::uint32_t ELECTRIC = 0x7FD0FF;

} // namespace

RemovePlayer2::RemovePlayer2()
    : TimelineClip(FRAMES)
{
    addChild(batsman_);
    addChild(charge_);
    addChild(flash_);
}

void RemovePlayer2::poseFrame(int frame)
{
    const Point2 feet = StandingBatsman::inClip({ 0, 0 });
    const Point2 body = StandingBatsman::inClip({ 2, -120 });
    // Measured on a fresh StandingBatsman, not on batsman_, whose scale and position change below
    // and would drag the bolts and flash along.
    const platform::Rect figure = StandingBatsman().boundsInParent();

    // He fades and thins as he rises, lit blue by the charge.
    const double gone = std::clamp((frame - 5) / 14.0, 0.0, 1.0);
    // gone is 0 up to frame 5, 0.5 at frame 12 and 1 from frame 19 on.
    batsman_.setVisible(gone < 1);
    batsman_.setAlpha(1 - gone);
    batsman_.setScaleX(1 - 0.6 * gone);
    batsman_.setScaleY(1 + 0.25 * gone);
    batsman_.setX(feet.x);
    batsman_.setY(feet.y - 60 * gone * gone);
    platform::ColorTransform blue;
    blue.redMultiplier = 0.6;
    blue.greenMultiplier = 0.85;
    blue.blueOffset = 60;
    batsman_.setColorTransform(blue);

    auto& charge = charge_.graphics();
    charge.clear();
    if (frame < FRAMES) {
        const double strength = frame < 5 ? 1 : 1 - gone;
        charge.fill(Path().ellipse(body.x, body.y - 60 * gone, 80, 160),
            Paint::radial(body.x, body.y - 60 * gone, 160,
                { GradientStop { 0, ELECTRIC, 0.5 * strength }, GradientStop { 1, ELECTRIC, 0 } }));
        for (int i = 0; i < 3; ++i) {
            const double y = figure.y + figure.height * (0.2 + 0.3 * i) - 60 * gone;
            Lightning::bolt(
                charge, body.x - 40, y, body.x + 40, y + 25, static_cast<std::uint32_t>(frame * 5 + i), strength);
        }
        // Sparks drift up from where he stood.
        for (int i = 0; i < 10; ++i) {
            const double x = feet.x - 40 + (i * 37 % 80);
            // A spark climbs 9 units a frame and wraps at 200, where it has almost faded out, so
            // the jump back down hardly shows.
            const double rise = std::fmod(frame * 9.0 + i * 23, 200);
            const double y = feet.y - rise;
            charge.fillCircle(x, y, 2, 0xE8F6FF, std::max(0.0, 1 - rise / 200) * (1 - gone * 0.8));
        }
    }

    // The white-out of the strike blooms away over the first three frames.
    const double white = std::clamp(1 - (frame - 1) / 3.0, 0.0, 1.0);
    // From frame 1 to frame 4 white falls from 1 to 0 and the width grows from 1.2 to 2.4 times
    // the figure's.
    Lightning::bloom(flash_, figure.x + figure.width / 2, figure.y + figure.height / 2,
        figure.width * 1.2 * (2 - white), figure.height * 1.2, white);
}

} // namespace zorvath::art
