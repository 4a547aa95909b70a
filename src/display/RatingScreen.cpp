/*
 * Gives two buttons a pressed look and turns clicks on them into signals, ending every click at
 * this prompt. The constructor finds both buttons by name and throws where either is missing. A
 * click on a button reaches that button's own listener, which stops it there; a click elsewhere
 * ends in the listener on the prompt itself.
 */
#include "display/RatingScreen.h"

#include "config/AppConfig.h"
#include "display/ScreenChildren.h"
#include "platform/TimelineClip.h"

namespace zorvath {

namespace {

constexpr const char* OFF = "off";
constexpr const char* ON = "on";

platform::TimelineClip& buttonOf(const platform::Event& event)
{
    // The cast is unchecked: the handlers using it are added only to children already found as
    // TimelineClip.
    return *static_cast<platform::TimelineClip*>(event.currentTarget());
}

} // namespace

RatingScreen::RatingScreen(UrlOpener openUrl)
    : openUrl_(std::move(openUrl))
{
    // Added first, so it also keeps the click from the prompt's later listeners.
    addEventListener(platform::EventType::click, this, &RatingScreen::onAnyClick);
    for (const char* name : { "cancel", "rateit" }) {
        auto& button = namedChild<platform::TimelineClip>(*this, name);
        button.gotoAndStop(OFF);
        button.addEventListener(platform::EventType::pointerDown, this, &RatingScreen::onPress);
        button.addEventListener(platform::EventType::pointerUp, this, &RatingScreen::onRelease);
        // Leaving the button counts as a release, so a press dragged off it does not stay on its
        // "on" frame.
        button.addEventListener(platform::EventType::pointerOut, this, &RatingScreen::onRelease);
    }
    namedChild<platform::DisplayObject>(*this, "cancel")
        .addEventListener(platform::EventType::click, this, &RatingScreen::onCancel);
    namedChild<platform::DisplayObject>(*this, "rateit")
        .addEventListener(platform::EventType::click, this, &RatingScreen::onRate);
}

void RatingScreen::onPress(platform::Event& event)
{
    buttonOf(event).gotoAndStop(ON);
}

void RatingScreen::onRelease(platform::Event& event)
{
    buttonOf(event).gotoAndStop(OFF);
}

void RatingScreen::onCancel(platform::Event& event)
{
    event.stopPropagation();
    cancelClicked.dispatch();
}

void RatingScreen::onRate(platform::Event& event)
{
    event.stopPropagation();
    // A listener may drop the prompt: nothing of it is read after the dispatch.
    const UrlOpener openUrl = openUrl_;
    ratingClicked.dispatch();
    // An empty opener is allowed: the signal has gone out and no page is opened.
    if (openUrl)
        openUrl(AppConfig::rateUrl);
}

void RatingScreen::onAnyClick(platform::Event& event)
{
    event.stopImmediatePropagation();
}

} // namespace zorvath
