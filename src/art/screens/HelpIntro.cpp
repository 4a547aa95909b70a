#include "art/screens/HelpIntro.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpIntro::HelpIntro()
    : HelpCard("HOW TO BAT",
        "Press a shot button just as the ball reaches you. Each button plays a different stroke: watch the ball's line "
        "and pick the one that meets it.",
        false)
{
    auto& g = picture();
    drawCricketBall(g, 55, -35, 12);
    for (int i = 1; i <= 4; ++i)
        g.fillCircle(55 - i * 20, -35 + i * 3, 12 - i * 2.2, palette::BALL_RED, 0.5 - i * 0.1);
    drawBat(g, -40, 60, 110, -40);
    drawGlow(g, 40, -25, 40, palette::FLOODLIGHT_WHITE, 0.25);

    // Its registration point is put 50 units right of the left safe edge, 10 short of the left
    // button's centre; the tip stops just above the button.
    auto& arrow = make<platform::Shape>();
    arrow.setName("arrow");
    auto& a = arrow.graphics();
    const Path head = Path()
                          .moveTo(10, 60)
                          .lineTo(-6, 38)
                          .lineTo(4, 38)
                          .lineTo(4, 2)
                          .lineTo(16, 2)
                          .lineTo(16, 38)
                          .lineTo(26, 38)
                          .close();
    a.stroke(head, platform::Stroke::solid(4, palette::SHADOW, 0.6));
    a.fill(head, Paint::linear(0, 2, 0, 60, { { 0, palette::FLOODLIGHT_WARM }, { 1, palette::ACCENT } }));
    arrow.setX(50 - 547.0 / 2); // where it stands on the narrowest screen
    addChild(arrow);
}

} // namespace zorvath::art
