/*
 * Runs a menu of three buttons over the stored sound setting. The constructor reads that setting
 * once into a flag, which each sound click flips, stores, shows and reports in turn. Clicks are
 * stopped at their button, and a named child missing from the art makes construction throw.
 */
#include "display/SettingsScreen.h"

#include "config/AppConfig.h"
#include "config/ScreenSize.h"
#include "data/Analytics.h"
#include "data/StoreManager.h"
#include "display/ScreenChildren.h"
#include "platform/TextField.h"
#include "platform/TimelineClip.h"

namespace zorvath {

SettingsScreen::SettingsScreen(platform::Signal<double>& fixedTick, StoreManager& storeManager, ScreenServices services)
    : fixedTick_(fixedTick)
    , settingsStore_(*storeManager.settingsStore)
    , services_(std::move(services))
{
    setScaleX(ScreenSize::scale);
    setScaleY(ScreenSize::scale);
    soundOn_ = settingsStore_.soundOn();

    auto& version = namedChild<platform::DisplayObjectContainer>(*this, "version");
    // Divided by the scale because the menu's own scale multiplies it again: with a safe width of
    // 960 and a scale of 2, x is -240, which lands 480 to the left of the menu's origin.
    version.setX(-ScreenSize::safeDisplayWidth / (2 * ScreenSize::scale));
    namedChild<platform::TextField>(version, "version").setText(std::string(AppConfig::version));

    showSound();
    namedChild<platform::DisplayObject>(*this, "aboutbtn")
        .addEventListener(platform::EventType::click, this, &SettingsScreen::onAbout);
    namedChild<platform::DisplayObject>(*this, "soundbtn")
        .addEventListener(platform::EventType::click, this, &SettingsScreen::onSound);
    namedChild<platform::DisplayObject>(*this, "backbtn")
        .addEventListener(platform::EventType::click, this, &SettingsScreen::onBack);
}

void SettingsScreen::onAbout(platform::Event& event)
{
    event.stopPropagation();
    // Without an opener the click is still consumed, but nothing opens.
    if (services_.openUrl)
        services_.openUrl(std::string(AppConfig::aboutUrl));
}

void SettingsScreen::onSound(platform::Event& event)
{
    event.stopPropagation();
    soundOn_ = !soundOn_;
    settingsStore_.storeSoundOn(soundOn_);
    showSound();
    services_.analytics.soundStateSettingsMenu(soundOn_);
}

void SettingsScreen::onBack(platform::Event& event)
{
    event.stopPropagation();
    // Kept as the last step, since the owner removes the screen in answer to it.
    close.dispatch();
}

void SettingsScreen::showSound()
{
    namedChild<platform::TimelineClip>(*this, "soundbtn").gotoAndStop(soundOn_ ? "on" : "off");
}

} // namespace zorvath
