/*
 * Draws a pitch narrowing into the distance, with a crease line and a glowing landing marker.
 */
#include "art/screens/HelpPraco.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpPraco::HelpPraco()
    : HelpCard("PITCH MARKER",
        "A marker on the pitch shows where each ball will land. Use it to judge the length and time your shot.", true)
{
    auto& g = picture();
    g.fill(Path().moveTo(-30, -60).lineTo(30, -60).lineTo(80, 65).lineTo(-80, 65).close(),
        Paint::linear(0, -60, 0, 65, { { 0, palette::PITCH_TURF_DARK }, { 1, palette::PITCH_TURF } }));
    // The ends sit on the pitch's slanted edges: at y = 45 the half-width is 30 + 50 * 105 / 125 =
    // 72. Moving the line up or down means working this out again.
    g.line(-72, 45, 72, 45, platform::Stroke::solid(2, palette::CREASE_WHITE));
    drawGlow(g, 5, 5, 34, palette::ACCENT, 0.7);
    g.stroke(Path().ellipse(5, 5, 20, 8), platform::Stroke::solid(3, palette::ACCENT));
    g.fillCircle(5, 5, 4, palette::FLOODLIGHT_WHITE);
}

} // namespace zorvath::art
