/*
 * Draws the super ball on the left and, on the right, a life with a plus above it.
 */
#include "art/screens/HelpSuperBallLife.h"

#include "art/Palette.h"
#include "art/screens/ScreenColours.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpSuperBallLife::HelpSuperBallLife()
    : HelpCard("SUPER BALL", "The sixth ball of this level is a super ball. Hit it for six to win an extra life!", true)
{
    auto& g = picture();
    drawSuperBall(g, -30, -5);
    drawLife(g, 50, 20, 22);
    const auto plus = platform::Stroke::solid(6, palette::HUD_GREEN);
    // The plus crosses at 50, -33, straight above the life's x of 50, with arms of 12 units.
    g.line(50, -45, 50, -21, plus);
    g.line(38, -33, 62, -33, plus);
}

} // namespace zorvath::art
