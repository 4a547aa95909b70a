/*
 * Paints the whole picture once, in the constructor: glow, disc and play sign go into one shape in
 * that order, so each lies over the one before.
 */
#include "art/screens/TapToPlay.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

#include "platform/Path.h"

namespace zorvath::art {

TapToPlay::TapToPlay()
{
    auto& shape = addShape(*this);
    auto& g = shape.graphics();
    drawGlow(g, 0, -20, 120, palette::FLOODLIGHT_WARM, 0.35);
    g.fillAndStroke(platform::Path().circle(0, -30, 46),
        platform::Paint::radial(-12, -44, 70, { { 0, palette::ACCENT }, { 1, palette::ACCENT_HOT } }),
        platform::Stroke::solid(3, palette::FLOODLIGHT_WHITE, 0.9));
    // Sits 4 right of the disc's centre.
    drawPlaySign(g, 4, -30, 30, palette::TEXT);
    addText(*this, "TOUCH TO PLAY", -200, 28, 400, 44, TextStyle { 30, palette::TEXT, true });
}

} // namespace zorvath::art
