#include "art/screens/HelpHitting.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpHitting::HelpHitting()
    : HelpCard("HITTING TIPS",
        "Wait for the ball. Press when it reaches the batsman, not when it leaves the machine: most misses are pressed "
        "too early.",
        false)
{
    auto& g = picture();
    drawTimingBar(g, 0, 40, 176, 22);
    g.fill(Path().moveTo(0, 18).lineTo(-9, 4).lineTo(9, 4).close(), Paint::solid(palette::TEXT));
    drawCricketBall(g, 0, -30, 20);
    drawGlow(g, 0, -30, 45, palette::FLOODLIGHT_WHITE, 0.2);
}

} // namespace zorvath::art
