/*
 * Builds a level card that sets a small golf ball beside a cricket ball for scale.
 */
#include "art/screens/HelpGolfBalls.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

#include <cmath>
#include <numbers>

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpGolfBalls::HelpGolfBalls()
    : HelpCard("GOLF BALLS",
        "A tiny golf ball and tighter timing. Only a well-timed shot scores, but those go for four or six.", true)
{
    auto& g = picture();
    drawCricketBall(g, -40, 0, 36);
    g.fill(Path().circle(45, 15, 16), Paint::radial(40, 10, 22, { { 0, palette::BALL_WHITE }, { 1, 0xBFC4CC } }));
    // Seven dimples lie evenly on a ring of radius 9, the first at (54, 15); an eighth marks the
    // centre afterwards.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * std::numbers::pi / 7;
        g.fillCircle(45 + std::cos(a) * 9, 15 + std::sin(a) * 9, 1.6, 0x9AA0AA);
    }
    g.fillCircle(45, 15, 1.6, 0x9AA0AA);
}

} // namespace zorvath::art
