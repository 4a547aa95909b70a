#include "art/screens/HelpSuperBallSSS.h"

#include "art/Palette.h"
#include "art/screens/ScreenColours.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

namespace {

// The super ball: an energised ball crackling with light.
void drawSuperBall(platform::Graphics& g, double cx, double cy)
{
    drawGlow(g, cx, cy, 70, screencolours::SUPER_BALL_GLOW, 0.6);
    g.fill(Path().circle(cx, cy, 32),
        Paint::radial(cx - 10, cy - 10, 44,
            { { 0, palette::FLOODLIGHT_WHITE }, { 0.4, screencolours::SUPER_BALL_GLOW },
                { 1, screencolours::SUPER_BALL } }));
    g.stroke(Path().moveTo(cx - 20, cy - 40).lineTo(cx - 8, cy - 18).lineTo(cx - 16, cy - 14).lineTo(cx - 2, cy + 6),
        platform::Stroke::solid(3, palette::FLOODLIGHT_WHITE, 0.9));
}

} // namespace

HelpSuperBallSSS::HelpSuperBallSSS()
    : HelpCard("SUPER BALL", "The sixth ball of this level is a super ball. Hit it for six to play SUPER 60s!", true)
{
    auto& g = picture();
    drawSuperBall(g, -30, -5);
    g.fillAndStroke(
        Path().circle(50, 20, 26), Paint::solid(palette::PANEL), platform::Stroke::solid(4, palette::ACCENT));
    g.line(50, 20, 50, 0, platform::Stroke::solid(3, palette::TEXT));
    g.line(50, 20, 64, 20, platform::Stroke::solid(3, palette::TEXT));
}

} // namespace zorvath::art
