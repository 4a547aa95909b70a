/*
 * Draws a broken wicket on the left and a crossed-out life on the right.
 */
#include "art/screens/HelpLifeLost.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpLifeLost::HelpLifeLost()
    : HelpCard("OUT!",
        "That wicket cost you a life. A new batsman is on the way: lose every life and the game is over.", false)
{
    auto& g = picture();
    drawStumps(g, -40, 60, 80, 26);
    // The two bails lie apart and at different heights, 12 units from each other, so the wicket
    // reads as broken.
    g.fill(Path().roundRect(-70, -40, 24, 5, 2), Paint::solid(palette::BAT_WILLOW));
    g.fill(Path().roundRect(-30, -52, 24, 5, 2), Paint::solid(palette::BAT_WILLOW));
    drawLife(g, 45, -5, 26);
    const auto cross = platform::Stroke::solid(7, palette::ACCENT_HOT);
    // The strokes cross at 45, -5, the point given to the life.
    g.line(20, -30, 70, 20, cross);
    g.line(20, 20, 70, -30, cross);
}

} // namespace zorvath::art
