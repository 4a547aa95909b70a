/*
 * Builds a level card showing a white lamp with rays over a wide glow.
 */
#include "art/screens/HelpGlare.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

#include <cmath>
#include <numbers>

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpGlare::HelpGlare()
    : HelpCard(
        "GLARE", "Dazzling floodlight glare over the pitch. Look through it and watch the ball all the way.", true)
{
    auto& g = picture();
    drawGlow(g, 0, -10, 95, palette::FLOODLIGHT_WHITE, 0.9);
    // Twelve rays stand 30 degrees apart, from radius 30 to 70, clear of the lamp's radius of 22.
    // For i = 3 the ray runs from y 20 to y 60.
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        g.line(std::cos(a) * 30, -10 + std::sin(a) * 30, std::cos(a) * 70, -10 + std::sin(a) * 70,
            platform::Stroke::solid(3, palette::FLOODLIGHT_WARM, 0.7));
    }
    g.fillCircle(0, -10, 22, palette::FLOODLIGHT_WHITE);
}

} // namespace zorvath::art
