#include "art/screens/HelpIntro.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpIntro::HelpIntro()
    : HelpCard("HOW TO BAT",
        "Watch the ball's line. Coming at the stumps: press LEFT. Passing wide of them, on the right: press "
        "RIGHT. Press a moment before the ball reaches the bat: the swing takes time to get there.",
        false)
{
    drawLineRule(picture(), 0, 0);
    const TextStyle label { 11, palette::ACCENT, true };
    addText(*this, "STUMPS", PICTURE_X - 96, PICTURE_Y + 62, 60, 18, label);
    addText(*this, "WIDE", PICTURE_X + 44, PICTURE_Y + 62, 52, 18, label);

    // Its registration point is put 50 units right of the left safe edge, 10 short of the left
    // button's centre. It points at the button from its right, level with its centre and below
    // the panel and the hint, whatever the screen's width.
    auto& arrow = make<platform::Shape>();
    arrow.setName("arrow");
    auto& a = arrow.graphics();
    constexpr double TIP = 10 + 62;
    constexpr double Y = 120;
    const Path head = Path()
                          .moveTo(TIP, Y)
                          .lineTo(TIP + 22, Y - 16)
                          .lineTo(TIP + 22, Y - 6)
                          .lineTo(TIP + 52, Y - 6)
                          .lineTo(TIP + 52, Y + 6)
                          .lineTo(TIP + 22, Y + 6)
                          .lineTo(TIP + 22, Y + 16)
                          .close();
    a.stroke(head, platform::Stroke::solid(4, palette::SHADOW, 0.6));
    a.fill(head, Paint::linear(TIP + 52, 0, TIP, 0, { { 0, palette::FLOODLIGHT_WARM }, { 1, palette::ACCENT } }));
    arrow.setX(50 - 547.0 / 2); // where it stands on the narrowest screen
    addChild(arrow);
}

} // namespace zorvath::art
