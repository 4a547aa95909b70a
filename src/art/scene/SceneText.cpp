/*
 * Makes a text field inside a parent, sizes its box from the font size and places it by its middle
 * line and alignment.
 */
#include "art/scene/SceneText.h"

namespace zorvath::art {

platform::TextField& addText(
    platform::DisplayObjectContainer& parent, std::string text, TextStyle style, double x, double centreY, double width)
{
    auto& field = parent.make<platform::TextField>();
    platform::TextFormat format;
    format.size = style.size;
    format.color = style.color;
    format.bold = style.bold;
    format.align = style.align;
    field.setDefaultTextFormat(format);
    // The gutter of 2 on each side plus DejaVu's line height.
    const double height = style.size * 1.2 + 4;
    field.setWidth(width);
    field.setHeight(height);
    // With a width of 80 and `x` at 200, the left edge is 160 when centred, 120 when right-aligned
    // and 200 otherwise.
    const double left = style.align == platform::TextAlign::center ? x - width / 2
        : style.align == platform::TextAlign::right                ? x - width
                                                                   : x;
    field.setX(left);
    // Size 10 gives a height of 16, so a `centreY` of 100 puts the top at 92.
    field.setY(centreY - height / 2);
    field.setText(std::move(text));
    parent.addChild(field);
    return field;
}

} // namespace zorvath::art
