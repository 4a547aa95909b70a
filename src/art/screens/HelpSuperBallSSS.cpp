/*
 * Draws the super ball on the left and a small clock on the right.
 */
#include "art/screens/HelpSuperBallSSS.h"

#include "art/Palette.h"
#include "art/screens/ScreenColours.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpSuperBallSSS::HelpSuperBallSSS()
    : HelpCard("SUPER BALL", "The sixth ball of this level is a super ball. Hit it for six to play SUPER 60s!", true)
{
    auto& g = picture();
    drawSuperBall(g, -30, -5);
    g.fillAndStroke(
        Path().circle(50, 20, 26), Paint::solid(palette::PANEL), platform::Stroke::solid(4, palette::ACCENT));
    // The hands start at the clock's centre and measure 20 and 14 units, so both end inside the
    // rim of radius 26 and read three o'clock.
    g.line(50, 20, 50, 0, platform::Stroke::solid(3, palette::TEXT));
    g.line(50, 20, 64, 20, platform::Stroke::solid(3, palette::TEXT));
}

} // namespace zorvath::art
