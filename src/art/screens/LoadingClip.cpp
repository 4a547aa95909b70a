#include "art/screens/LoadingClip.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

#include <cmath>
#include <numbers>

namespace zorvath::art {

LoadingClip::LoadingClip()
    : TimelineClip(FRAMES)
    , spinner_(addShape(*this))
{
    drawGlow(spinner_.graphics(), 0, 0, 60, palette::PANEL_EDGE, 0.25);
    // Twelve lights round a ring, brightest at the head of the turn.
    constexpr int lights = 12;
    for (int i = 0; i < lights; ++i) {
        const double a = 2 * std::numbers::pi * i / lights;
        const double fade = static_cast<double>(i + 1) / lights;
        spinner_.graphics().fillCircle(28 * std::cos(a), 28 * std::sin(a), 3 + 3 * fade,
            i == lights - 1 ? palette::ACCENT : palette::FLOODLIGHT_WHITE, 0.15 + 0.85 * fade);
    }
    addText(*this, "LOADING", -80, 44, 160, 26, TextStyle { 16, palette::TEXT_DIM, true });
}

void LoadingClip::poseFrame(int frame)
{
    // The last frame repeats the first exactly, so the loop joins without a hitch.
    spinner_.setRotation(360.0 * ((frame - 1) % (FRAMES - 1)) / (FRAMES - 1));
}

} // namespace zorvath::art
