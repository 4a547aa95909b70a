/*
 * Draws a soft shadow on the ground and, above it, a dashed ring where the ball would be.
 */
#include "art/screens/HelpInvisiBalls.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

#include <cmath>
#include <numbers>

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpInvisiBalls::HelpInvisiBalls()
    : HelpCard("INVISIBLE BALLS",
        "The ball vanishes in flight! Only its shadow shows: follow the shadow and time your shot.", true)
{
    auto& g = picture();
    g.fill(Path().ellipse(0, 45, 60, 14),
        Paint::radial(0, 45, 60, { { 0, palette::SHADOW, 0.9 }, { 1, palette::SHADOW, 0 } }));
    // Stepping by 2 draws every other twelfth of the circle, which makes six dashes and six gaps:
    // i = 2 gives a straight dash from 60 to 90 degrees.
    for (int i = 0; i < 12; i += 2) {
        const double a0 = i * std::numbers::pi / 6;
        const double a1 = (i + 1) * std::numbers::pi / 6;
        g.stroke(Path()
                     .moveTo(std::cos(a0) * 30, -25 + std::sin(a0) * 30)
                     .lineTo(std::cos(a1) * 30, -25 + std::sin(a1) * 30),
            platform::Stroke::solid(3, palette::TEXT_DIM, 0.8));
    }
}

} // namespace zorvath::art
