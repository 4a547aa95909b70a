/*
 * Draws a grey pace gauge, masks its middle and sets a question mark there.
 */
#include "art/screens/HelpHiddenRandom.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpHiddenRandom::HelpHiddenRandom()
    : HelpCard("HIDDEN SPEED",
        "The machine no longer shows its pace, and slow, medium and fast balls are mixed. Judge each ball as it comes.",
        true)
{
    auto& g = picture();
    drawPaceGauge(g, 0, 5, 62, 0.5, 0x999999);
    // Painted after the gauge and at its 0, 5, so the disc hides all but a trace of what lies
    // beneath.
    g.fillCircle(0, 5, 30, palette::PANEL, 0.85);

    addText(*this, "?", PICTURE_X - 30, PICTURE_Y - 24, 60, 56, TextStyle { 40, palette::FLOODLIGHT_WHITE, true });
}

} // namespace zorvath::art
