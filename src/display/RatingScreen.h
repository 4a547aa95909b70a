#pragma once

#include "art/screens/RateTheGame.h"
#include "display/ScreenServices.h"
#include "platform/Event.h"
#include "platform/Signal.h"

namespace zorvath {

// The prompt to rate the game in its store. Every click on it stops there. After a click of the
// rate button has been heard (`ratingClicked`), the store page is opened.
class RatingScreen : public art::RateTheGame {
public:
    explicit RatingScreen(UrlOpener openUrl);

    platform::Signal<> ratingClicked;
    platform::Signal<> cancelClicked;

private:
    void onPress(platform::Event& event);
    void onRelease(platform::Event& event);
    void onCancel(platform::Event& event);
    void onRate(platform::Event& event);
    void onAnyClick(platform::Event& event);

    UrlOpener openUrl_;
};

} // namespace zorvath
