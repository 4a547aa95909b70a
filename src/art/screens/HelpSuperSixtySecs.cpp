/*
 * Draws a glowing stopwatch with its first quarter shaded, and writes the number over the dial.
 */
#include "art/screens/HelpSuperSixtySecs.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpSuperSixtySecs::HelpSuperSixtySecs()
    : HelpCard("SUPER 60s",
        "30 balls in 60 seconds, one every 2 seconds. No stumps, so you can't be out: hit everything you can!", true)
{
    auto& g = picture();
    drawGlow(g, 0, 5, 90, palette::ACCENT, 0.4);
    g.fillRect(-8, -70, 16, 14, palette::STEEL);
    g.fillAndStroke(Path().circle(0, 5, 58), Paint::radial(0, -10, 70, { { 0, 0x24324F }, { 1, palette::PANEL } }),
        platform::Stroke::solid(5, palette::ACCENT));
    // The curve stands in for a quarter circle of radius 50 about 0, 5: it passes its middle near
    // 35.5, -31, about 50.6 units from the centre, so it stays inside the dial's 58.
    g.fill(Path().moveTo(0, 5).lineTo(0, -45).quadTo(46, -42, 50, 5).close(), Paint::solid(palette::ACCENT_HOT, 0.8));
    g.line(0, 5, 0, -40, platform::Stroke::solid(4, palette::TEXT));
    addText(*this, "60", PICTURE_X - 40, PICTURE_Y - 12, 80, 44, TextStyle { 30, palette::TEXT, true });
}

} // namespace zorvath::art
