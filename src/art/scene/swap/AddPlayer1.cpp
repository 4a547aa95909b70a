/*
 * Composes the arrival from four layers, added back to front: beam, batsman, tinted copy, scan
 * line. Each poseFrame call clears and redraws the shapes and sets both figures' alpha from the
 * frame number alone, so no state carries over from the frame before. The stages overlap: the
 * tinted copy shows before the batsman does and fades as he turns solid.
 */
#include "art/scene/swap/AddPlayer1.h"

#include <algorithm>

namespace zorvath::art {
namespace {

using platform::GradientStop;
using platform::Paint;
using platform::Path;

constexpr std::uint32_t BEAM = 0x8FE3FF;

} // namespace

AddPlayer1::AddPlayer1()
    : TimelineClip(FRAMES)
{
    addChild(beam_);
    addChild(batsman_);
    // A flat cyan copy over him: the energy he is made of, fading as he becomes solid.
    ghost_.setColorTransform(platform::ColorTransform::solid(BEAM));
    addChild(ghost_);
    addChild(scan_);
}

void AddPlayer1::poseFrame(int frame)
{
    // Measured on a fresh figure, so the layout does not depend on the state of this clip's own
    // two.
    const platform::Rect figure = StandingBatsman().boundsInParent();
    const double cx = figure.x + figure.width / 2;
    const double floor = StandingBatsman::inClip({ 0, 0 }).y;

    const double beamIn = std::clamp(frame / 8.0, 0.0, 1.0);
    const double beamOut = std::clamp((frame - 18) / 8.0, 0.0, 1.0);
    // Rises to 1 by frame 8, holds to frame 18 and is back at 0 by frame 26; at frame 22 it is
    // 0.5. The width follows `beamIn` alone, so the beam dims without narrowing.
    const double beam = beamIn * (1 - beamOut);
    auto& b = beam_.graphics();
    b.clear();
    if (beam > 0) {
        const double half = 30 + 30 * beamIn;
        b.fill(Path().rect(cx - half, 0, 2 * half, floor),
            Paint::linear(cx - half, 0, cx + half, 0,
                { GradientStop { 0, BEAM, 0 }, GradientStop { 0.5, BEAM, 0.55 * beam }, GradientStop { 1, BEAM, 0 } }));
        b.fill(Path().ellipse(cx, floor, half * 1.3, 10),
            Paint::radial(cx, floor, half * 1.3, { GradientStop { 0, 0xFFFFFF, beam }, GradientStop { 1, BEAM, 0 } }));
    }

    const double solid = std::clamp((frame - 9) / 14.0, 0.0, 1.0);
    batsman_.setAlpha(solid);
    batsman_.setVisible(solid > 0);
    // The tinted copy starts at frame 7, peaks at frame 11 (1 * (1 - 2/14), about 0.86) and is
    // gone at frame 23, when `solid` reaches 1.
    const double energy = frame >= FRAMES ? 0 : std::clamp((frame - 6) / 5.0, 0.0, 1.0) * (1 - solid);
    ghost_.setAlpha(energy);
    ghost_.setVisible(energy > 0);

    // A bright line sweeps up the figure as he forms.
    auto& s = scan_.graphics();
    s.clear();
    if (frame >= 9 && frame < FRAMES - 2) {
        const double y = figure.bottom() - figure.height * solid;
        s.fill(Path().rect(figure.x - 8, y - 3, figure.width + 16, 6),
            Paint::linear(figure.x - 8, 0, figure.right() + 8, 0,
                { GradientStop { 0, 0xFFFFFF, 0 }, GradientStop { 0.5, 0xFFFFFF, 0.9 },
                    GradientStop { 1, 0xFFFFFF, 0 } }));
    }
}

} // namespace zorvath::art
