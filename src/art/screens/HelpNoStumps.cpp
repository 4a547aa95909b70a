/*
 * Draws the stumps, fades them and strikes them out with a cross.
 */
#include "art/screens/HelpNoStumps.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpNoStumps::HelpNoStumps()
    : HelpCard("NO STUMPS",
        "The stumps are gone: you cannot be out on this level. Swing freely and go for the big hits.", true)
{
    auto& g = picture();
    // The stumps faded out under a cross.
    drawStumps(g, 0, 60, 110, 34);
    // Panel colour at 0.55 lets 45% of the stumps show through. It has to come between the stumps
    // and the cross, or the cross would fade too.
    g.fillRect(-60, -70, 120, 135, palette::PANEL, 0.55);
    const auto cross = platform::Stroke::solid(9, palette::ACCENT_HOT);
    g.line(-48, -52, 48, 52, cross);
    g.line(-48, 52, 48, -52, cross);
}

} // namespace zorvath::art
