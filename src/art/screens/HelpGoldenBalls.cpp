/*
 * Builds a level card showing a golden ball with the run multiplier beside it.
 */
#include "art/screens/HelpGoldenBalls.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpGoldenBalls::HelpGoldenBalls()
    : HelpCard("GOLDEN BALLS", "Every run counts six times on this level. A six off a golden ball is worth 36!", true)
{
    auto& g = picture();
    drawGlow(g, -20, 0, 80, palette::BALL_GOLD, 0.55);
    g.fill(Path().circle(-20, 0, 36),
        Paint::radial(
            -32, -12, 50, { { 0, palette::FLOODLIGHT_WHITE }, { 0.35, palette::BALL_GOLD }, { 1, 0x9A6A00 } }));
    g.stroke(Path().moveTo(-28, -35).quadTo(-4, 0, -28, 35), platform::Stroke::solid(3, 0xFFF1B8, 0.8));
    // The text is a child of the card, not of the picture, so it needs the picture's centre added:
    // its left edge is -145 + 20 = -125.
    addText(*this, "x6", PICTURE_X + 20, PICTURE_Y + 10, 80, 50, TextStyle { 36, palette::BALL_GOLD, true });
}

} // namespace zorvath::art
