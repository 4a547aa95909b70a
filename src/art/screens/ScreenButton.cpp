/*
 * Builds a button with a single look: an unpressed face drawn around the button's own origin, then
 * a caption over it. addButton makes one inside a parent, names and places it, and only then adds
 * it.
 */
#include "art/screens/ScreenButton.h"

#include "art/Palette.h"
#include "art/screens/ScreenColours.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

ScreenButton::ScreenButton(const std::string& caption, double width, double height, bool primary)
{
    setMouseChildren(false);
    drawButtonFace(addShape(*this).graphics(), width, height, primary, false);
    // A button without a caption sets its own words and marks in its art.
    if (caption.empty())
        return;
    // At height 48 the type is about 22 units, in a box from about 16 above the centre to 19
    // below.
    const double size = height * 0.46;
    addText(*this, caption, -width / 2, -size * 0.72, width, size * 1.6,
        TextStyle { size, primary ? screencolours::BUTTON_TEXT : palette::TEXT, true });
}

ScreenButton& addButton(platform::DisplayObjectContainer& parent, const std::string& name, const std::string& caption,
    double x, double y, double width, double height, bool primary)
{
    auto& button = parent.make<ScreenButton>(caption, width, height, primary);
    button.setName(name);
    button.setX(x);
    button.setY(y);
    parent.addChild(button);
    return button;
}

} // namespace zorvath::art
