/*
 * Draws a life over a green glow, with a plus sign to its upper right.
 */
#include "art/screens/HelpLifeGained.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpLifeGained::HelpLifeGained()
    : HelpCard("EXTRA LIFE", "Well played! You have earned an extra life.", false)
{
    auto& g = picture();
    drawGlow(g, 0, 0, 80, palette::HUD_GREEN, 0.45);
    drawLife(g, -15, 5, 34);
    const auto plus = platform::Stroke::solid(8, palette::HUD_GREEN);
    // Both strokes are 30 units long and cross at their middles, 50, -20.
    g.line(50, -35, 50, -5, plus);
    g.line(35, -20, 65, -20, plus);
}

} // namespace zorvath::art
