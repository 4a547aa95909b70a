/*
 * Stages the strike that hides the outgoing batsman, without drawing him. A charge glow builds
 * round the body, bolts hit the helmet and later cross the body, and a white bloom then covers the
 * figure. The layers are stacked glow, bolts, flash, so the white-out lies over everything else
 * here, and each is rebuilt from the frame number.
 */
#include "art/scene/swap/RemovePlayer1.h"

#include "art/scene/swap/Lightning.h"
#include "art/scene/swap/StandingBatsman.h"

#include <algorithm>

namespace zorvath::art {
namespace {

using platform::GradientStop;
using platform::Paint;
using platform::Path;

constexpr std::uint32_t ELECTRIC = 0x7FD0FF;

} // namespace

RemovePlayer1::RemovePlayer1()
    : TimelineClip(FRAMES)
{
    addChild(glow_);
    addChild(bolts_);
    addChild(flash_);
}

void RemovePlayer1::poseFrame(int frame)
{
    const Point2 body = StandingBatsman::inClip({ 2, -120 });
    const Point2 head = StandingBatsman::inClip({ 8, -236 });
    // Already 2/18 at frame 1, and full from frame 17.
    const double charge = std::clamp((frame + 1) / 18.0, 0.0, 1.0);

    auto& glow = glow_.graphics();
    glow.clear();
    if (charge > 0) {
        glow.fill(Path().ellipse(body.x, body.y, 70 + 30 * charge, 150),
            Paint::radial(body.x, body.y, 150,
                { GradientStop { 0, ELECTRIC, 0.55 * charge }, GradientStop { 0.5, ELECTRIC, 0.25 * charge },
                    GradientStop { 1, ELECTRIC, 0 } }));
    }

    // Bolts fork down from above the stands onto his helmet, flickering frame to frame.
    auto& bolts = bolts_.graphics();
    bolts.clear();
    if (frame < FRAMES) {
        const int count = frame < 6 ? 1 : 3;
        for (int i = 0; i < count; ++i) {
            const double fromX = head.x - 60 + i * 60 + (frame % 3) * 8;
            // The seed changes with the frame, so the bolts take a new shape each time, yet a
            // given frame always shows the same ones. Frames 1, 5, 9 and so on are dimmed to 0.6
            // for the flicker.
            Lightning::bolt(bolts, fromX, -10, head.x + (i - 1) * 8, head.y - 10,
                static_cast<std::uint32_t>(frame * 7 + i), frame % 4 == 1 ? 0.6 : 1);
        }
        if (frame >= 8) {
            for (int i = 0; i < 4; ++i) {
                const double dy = -40 + i * 40.0;
                Lightning::bolt(bolts, body.x - 30, body.y + dy, body.x + 30, body.y + dy + 20,
                    static_cast<std::uint32_t>(frame * 13 + i), 0.8);
            }
        }
    }

    // The white-out blooms over the last frames until he is gone behind it.
    const double white = std::clamp((frame - 15) / 8.0, 0.0, 1.0);
    if (white > 0) {
        // Added on top of the charge glow in the same graphics, so it must come after the clear
        // above.
        glow.fill(Path().ellipse(body.x, body.y - 10, 130, 210),
            Paint::radial(body.x, body.y - 10, 210,
                { GradientStop { 0, ELECTRIC, 0.7 * white }, GradientStop { 1, ELECTRIC, 0 } }));
    }
    const platform::Rect figure = StandingBatsman().boundsInParent();
    // The radii are 1.2 times the figure's full width and height, which puts the corners of its
    // box at about 0.59 of the way out (0.5 / 1.2 * 1.414), just inside the bloom's even core. The
    // call is made at zero white too, so that an earlier flash is cleared.
    Lightning::bloom(flash_, figure.x + figure.width / 2, figure.y + figure.height / 2, figure.width * 1.2,
        figure.height * 1.2, white);
}

} // namespace zorvath::art
