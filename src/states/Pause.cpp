/*
 * Opens the pause menu over the running game and undoes the freeze when it closes. `enter` stops
 * the ticks, takes the shot input down and notes how many stops that took; `close` is the one
 * place that removes the menu and reverses these steps. Resume and the back key go through `exit`,
 * which restores the input, while restart closes without restoring it. Quit closes first and then
 * tears the game down. The sound switch only stores the setting, which takes effect when the game
 * goes on.
 */
#include "states/Pause.h"

#include "art/ArtCatalogue.h"
#include "config/ScreenSize.h"
#include "data/Analytics.h"
#include "data/SettingsStore.h"
#include "display/GameDisplay.h"
#include "display/StatsScreen.h"
#include "engine/audio/SoundManager.h"
#include "engine/events/TickProvider.h"
#include "engine/fsm/StateMachine.h"
#include "model/GameState.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Error.h"
#include "platform/Stage.h"
#include "platform/TimelineClip.h"
#include "services/HelpScreens.h"
#include "services/ShotControl.h"
#include "states/delivery/DeliveryManagerProvider.h"
#include "states/game/PreGame.h"
#include "states/game/RestartGame.h"
#include "states/game/StartGame.h"

namespace zorvath {

namespace {

constexpr double SOUND_FADE_SECONDS = 1;

} // namespace

Pause::Pause(engine::StateMachine& machine, GameState& gameState, ShotControl& shotControl,
    engine::TickProvider& tickProvider, DeliveryManagerProvider& deliveries, SettingsStore& settings,
    const StatsStore& stats, platform::DisplayObjectContainer& root, engine::SoundManager& soundManager,
    platform::DisplayObject& pauseButton, HelpScreens& helpScreens, GameDisplay& display, Analytics& analytics)
    : machine_(machine)
    , gameState_(gameState)
    , shotControl_(shotControl)
    , tickProvider_(tickProvider)
    , deliveries_(deliveries)
    , settings_(settings)
    , stats_(stats)
    , root_(root)
    , soundManager_(soundManager)
    , pauseButton_(pauseButton)
    , helpScreens_(helpScreens)
    , display_(display)
    , analytics_(analytics)
{ }

Pause::~Pause()
{
    // The stage can outlive this object, so the key listener is removed here; the click listeners
    // sit on the menu itself.
    if (keySource_ != nullptr)
        keySource_->removeEventListener(platform::EventType::keyDown, this, &Pause::onKeyDown);
}

void Pause::enter()
{
    tickProvider_.pause();
    gameState_.playing = false;
    pauseButton_.setVisible(false);
    shotControl_.hideButtons();
    // Input goes off whatever the count; a control that is live at a count of 0 or less would
    // never stop by counting, so it is stopped only while its count can come down.
    controlEnabled_ = 0;
    while (shotControl_.running() && shotControl_.runCount() > 0) {
        shotControl_.stop();
        // Counts the stops so that `close` can make as many starts. With a count of 2, two stops
        // end the input and two starts later bring it back to 2, so each user's own stop still
        // balances.
        ++controlEnabled_;
    }
    soundOn_ = settings_.soundOn();

    menu_ = art::ArtCatalogue::standard().create("PauseMenu");
    menu_->setScaleX(ScreenSize::scale);
    menu_->setScaleY(ScreenSize::scale);
    menu_->setX(ScreenSize::stageCentre.x);
    menu_->setY(ScreenSize::stageCentre.y);
    button("resume")->addEventListener(platform::EventType::click, this, &Pause::onResume);
    button("restart")->addEventListener(platform::EventType::click, this, &Pause::onRestart);
    button("quit")->addEventListener(platform::EventType::click, this, &Pause::onQuit);
    button("sound")->addEventListener(platform::EventType::click, this, &Pause::onSound);
    menu_->addEventListener(platform::EventType::click, this, &Pause::onMenuClick);
    keySource_ = root_.stage();
    if (keySource_ != nullptr)
        keySource_->addEventListener(platform::EventType::keyDown, this, &Pause::onKeyDown);
    showSoundButton();
    root_.addChild(*menu_);
    // Quit leads to the front screen: its picture from the next frame on, this one shows the menu.
    menu_->enterFrame().add(this, &Pause::renderScreenAhead);
    // A help card on show is hidden and not dismissed, so it comes back when the menu closes.
    helpScreens_.hide();
    soundManager_.fadeOut(SOUND_FADE_SECONDS);
}

void Pause::exit()
{
    close(true);
}

void Pause::close(bool restartInput)
{
    // A close with no menu open does nothing, so the ticks and the input are not restarted a
    // second time.
    if (menu_ == nullptr)
        return;
    if (menu_->parent() == &root_)
        root_.removeChild(*menu_);
    helpScreens_.show();
    if (keySource_ != nullptr)
        keySource_->removeEventListener(platform::EventType::keyDown, this, &Pause::onKeyDown);
    keySource_ = nullptr;
    menu_.reset();
    if (restartInput) {
        for (int i = 0; i < controlEnabled_; ++i)
            shotControl_.start();
    }
    controlEnabled_ = 0;
    shotControl_.showButtons();
    tickProvider_.resume();
    // The sixty-second mode runs without a pause button, so it stays hidden there.
    if (!gameState_.sixtySecs)
        pauseButton_.setVisible(true);
    gameState_.playing = true;
}

void Pause::onMenuClick(platform::Event& event)
{
    // Clicks on the menu go no further up than the menu.
    event.stopPropagation();
}

void Pause::onResume(platform::Event& event)
{
    event.stopPropagation();
    soundOnClosing();
    analytics_.resume();
    dropScreenAhead();
    exit();
}

void Pause::renderScreenAhead()
{
    // Removes itself first, so the picture is rendered once per opening and not on each frame.
    menu_->enterFrame().remove(this, &Pause::renderScreenAhead);
    StartGame::renderScreenAhead(display_, stats_);
}

void Pause::dropScreenAhead()
{
    // Also reached when the menu closes before that frame came; the reset then has no picture from
    // this opening to drop.
    display_.menuLayout.reset();
}

void Pause::onKeyDown(platform::Event& event)
{
    // The key is not consumed: the device's own handling of it goes on.
    if (event.keyCode != platform::KeyCode::back || menu_ == nullptr)
        return;
    soundOnClosing();
    analytics_.resume();
    dropScreenAhead();
    exit();
}

void Pause::onRestart(platform::Event& event)
{
    event.stopPropagation();
    soundOnClosing();
    analytics_.restart();
    dropScreenAhead();
    // The deliveries and the game are cancelled before the state changes, so the new state doesn't
    // start over the old game's balls.
    deliveries_.cancelAllDeliveries();
    gameState_.cancelGame();
    machine_.changeState<RestartGame>();
    // The new game begins with the input stopped, at a count of 0, until its first ball or card.
    close(false);
}

void Pause::onQuit(platform::Event& event)
{
    event.stopPropagation();
    analytics_.quitButton();
    // Must come before the teardown: closing starts the input again, sets `playing` and may show
    // the pause button, and the lines below undo each of these. Run after them, it would leave the
    // input live and the game marked as playing. The picture rendered ahead is not dropped here,
    // unlike in the other ways out.
    exit();
    deliveries_.cancelAllDeliveries();
    gameState_.cancelGame();
    gameState_.playing = false;
    display_.reset();
    pauseButton_.setVisible(false);
    shotControl_.cleanUp();
    soundManager_.stopAllSounds();
    machine_.changeState<PreGame>();
}

void Pause::onSound(platform::Event& event)
{
    event.stopPropagation();
    soundOn_ = !soundOn_;
    // The volume is not touched while the menu is open; `soundOnClosing` reads the stored setting
    // on resume, restart or the back key.
    settings_.storeSoundOn(soundOn_);
    showSoundButton();
    analytics_.soundState(soundOn_);
}

void Pause::soundOnClosing()
{
    if (settings_.soundOn()) {
        // The volume is set before the fade in, which undoes the fade out made in `enter`.
        soundManager_.setVolume(1);
        soundManager_.fadeIn(SOUND_FADE_SECONDS);
    } else {
        soundManager_.setVolume(0);
    }
}

void Pause::showSoundButton()
{
    // Called with the menu already created, since `button` throws without one. A sound button that
    // isn't a timeline clip is left as it looks.
    if (auto* sound = dynamic_cast<platform::TimelineClip*>(button("sound")))
        sound->gotoAndStop(soundOn_ ? "on" : "off");
}

platform::DisplayObject* Pause::button(const char* name) const
{
    auto* menu = dynamic_cast<platform::DisplayObjectContainer*>(menu_.get());
    platform::DisplayObject* child = menu != nullptr ? menu->getChildByName(name) : nullptr;
    // Throws rather than returning null, so callers use the result unchecked.
    if (child == nullptr)
        throw platform::Error(std::string("the pause menu has no button ") + name);
    return child;
}

} // namespace zorvath
