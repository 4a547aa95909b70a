/*
 * Places and scales itself once, at construction, then turns overlay clicks into `close`.
 */
#include "display/TapToPlayScreen.h"

#include "config/ScreenSize.h"

namespace zorvath {

TapToPlayScreen::TapToPlayScreen()
{
    setX(ScreenSize::stageCentre.x);
    setY(ScreenSize::stageCentre.y);
    setScaleX(ScreenSize::scale);
    setScaleY(ScreenSize::scale);
    addChild(overlay_);
    addChild(picture_);
    overlay_.addEventListener(platform::EventType::click, this, &TapToPlayScreen::onOverlayClick);
}

void TapToPlayScreen::onOverlayClick(platform::Event& event)
{
    // Keeps the click from bubbling on to the containers that hold this screen.
    event.stopPropagation();
    close.dispatch();
}

} // namespace zorvath
