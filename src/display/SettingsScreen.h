#pragma once

#include "art/screens/SettingsMenu.h"
#include "display/ScreenServices.h"
#include "platform/Event.h"
#include "platform/Signal.h"

namespace zorvath {

class SettingsStore;
class StoreManager;

// The settings menu: sound on or off (the stored setting only), the product's web site, the
// version at the left edge of the safe area, and back. Its owner removes it on `close`.
class SettingsScreen : public art::SettingsMenu {
public:
    SettingsScreen(platform::Signal<double>& fixedTick, StoreManager& storeManager, ScreenServices services);

    [[nodiscard]] bool soundOn() const { return soundOn_; }

    // The back button was clicked.
    platform::Signal<> close;

private:
    void onAbout(platform::Event& event);
    void onSound(platform::Event& event);
    void onBack(platform::Event& event);
    void showSound();

    platform::Signal<double>& fixedTick_;
    SettingsStore& settingsStore_;
    ScreenServices services_;
    bool soundOn_ { true };
};

} // namespace zorvath
