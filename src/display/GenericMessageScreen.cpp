/*
 * Places and scales the message art for the screen, passes text to its field and turns a click on
 * its "cancel" child into the close signal.
 */
#include "display/GenericMessageScreen.h"

#include "config/ScreenSize.h"
#include "display/ScreenChildren.h"
#include "platform/TextField.h"

namespace zorvath {

GenericMessageScreen::GenericMessageScreen(bool centred)
{
    if (centred) {
        setX(ScreenSize::stageCentre.x);
        setY(ScreenSize::stageCentre.y);
    }
    setScaleX(ScreenSize::scale);
    setScaleY(ScreenSize::scale);
    // The children are looked up by name in the art, so renaming one there breaks the matching
    // call here.
    namedChild<platform::DisplayObject>(*this, "cancel")
        .addEventListener(platform::EventType::click, this, &GenericMessageScreen::onCancel);
}

void GenericMessageScreen::setText(const std::string& text)
{
    namedChild<platform::TextField>(*this, "genericmessage").setText(text);
}

void GenericMessageScreen::hidePanel()
{
    namedChild<platform::DisplayObject>(*this, "panel").setVisible(false);
    namedChild<platform::DisplayObject>(*this, "genericmessage").setVisible(false);
}

void GenericMessageScreen::onCancel(platform::Event& event)
{
    // Ends the click here, so listeners on containers above the box do not receive it too.
    event.stopPropagation();
    close.dispatch();
}

} // namespace zorvath
