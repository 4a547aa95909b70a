/*
 * Builds a level card showing a glowing red eye in a machine housing, with light beams fanning out
 * below.
 */
#include "art/screens/HelpEvilEye.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpEvilEye::HelpEvilEye()
    : HelpCard("EVIL EYE",
        "The machine's evil eye floods the stadium with red laser light. Don't let it put you off: keep your eye on "
        "the ball.",
        true)
{
    auto& g = picture();
    // Five beams share one tip at y -10 and end 38 apart; the outermost reach x 85 either way.
    // They are drawn first so the housing, which goes down to y 10, hides the tip.
    for (int i = -2; i <= 2; ++i)
        g.fill(Path().moveTo(0, -10).lineTo(i * 38 - 9, 75).lineTo(i * 38 + 9, 75).close(),
            Paint::solid(palette::PACE_FAST, 0.18));
    g.fill(Path().roundRect(-55, -60, 110, 70, 16),
        Paint::linear(0, -60, 0, 10, { { 0, palette::MACHINE_BODY_LIGHT }, { 1, palette::MACHINE_BODY } }));
    drawGlow(g, 0, -25, 55, palette::PACE_FAST, 0.8);
    g.fill(Path().ellipse(0, -25, 28, 16), Paint::solid(palette::PACE_FAST));
    g.fillCircle(0, -25, 8, palette::SHADOW);
    g.fillCircle(-4, -29, 3, palette::FLOODLIGHT_WHITE);
}

} // namespace zorvath::art
