/*
 * Builds a level card whose picture is a shaded white ball with two mirrored red seams.
 */
#include "art/screens/HelpBaseball.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

#include <cstdlib>

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpBaseball::HelpBaseball()
    : HelpCard("BASEBALLS", "Baseballs are coming at you. Time it right and a six is a \"HOME RUN!\"", true)
{
    auto& g = picture();
    g.fill(Path().circle(0, 0, 42), Paint::radial(-14, -14, 60, { { 0, palette::BALL_WHITE }, { 1, 0xC9C6BC } }));
    const auto seam = platform::Stroke::solid(2.5, palette::BALL_RED);
    // The control point pulls the curve only half way: at y 0 the seam passes x -21, not -12.
    g.stroke(Path().moveTo(-30, -29).quadTo(-12, 0, -30, 29), seam);
    g.stroke(Path().moveTo(30, -29).quadTo(12, 0, 30, 29), seam);
    // Stitches move outwards with distance from the middle to follow the seam: the left one starts
    // at x -24 for i = 0 and at -28.5 for i = -3.
    for (int i = -3; i <= 3; ++i) {
        const double y = i * 8.0;
        g.line(-24 + std::abs(i) * -1.5, y, -16 + std::abs(i) * -1.5, y - 3, seam);
        g.line(24 + std::abs(i) * 1.5, y, 16 + std::abs(i) * 1.5, y - 3, seam);
    }
}

} // namespace zorvath::art
