/*
 * Builds a level card showing one bright ball against a dark sky.
 */
#include "art/screens/HelpGlow.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpGlow::HelpGlow()
    : HelpCard("GLOWING BALLS",
        "The floodlights are out! Only the ball glows in the dark. Track its light and time your shot.", true)
{
    auto& g = picture();
    // Covers the full 95 x 75 picture area and must come first, or it would hide the glow and
    // ball.
    g.fillRect(-95, -75, 190, 150, palette::NIGHT_SKY_TOP);
    drawGlow(g, 0, 0, 70, palette::FLOODLIGHT_WARM, 0.8);
    g.fill(Path().circle(0, 0, 20),
        Paint::radial(-5, -5, 24, { { 0, palette::FLOODLIGHT_WHITE }, { 1, palette::FLOODLIGHT_WARM } }));
}

} // namespace zorvath::art
