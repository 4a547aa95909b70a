/*
 * Shows the front screen and, on Play, runs one fader out to black and back before changing to
 * InitGame. The fader's `complete` signal ends both halves, so it is rewired at black: each
 * handler removes its own listener before the next one is added. The drop methods take down what
 * enter and playGame set up and return at once when there is nothing left, which lets the
 * handlers, exit and the destructor share them in any order.
 */
#include "states/game/StartGame.h"

#include "config/ScreenSize.h"
#include "data/Id.h"
#include "data/StatsStore.h"
#include "data/StoreManager.h"
#include "display/GameDisplay.h"
#include "display/StatsScreen.h"
#include "engine/display/Fader.h"
#include "engine/fsm/StateMachine.h"
#include "platform/DisplayObjectContainer.h"
#include "states/game/InitGame.h"

namespace zorvath {

namespace {

constexpr double FADE_SECONDS = 1;

} // namespace

StartGame::StartGame(engine::StateMachine& machine, platform::Signal<double>& fixedTick, StoreManager& storeManager,
    ScreenServices screenServices, platform::DisplayObjectContainer& root, GameDisplay& display)
    : machine_(machine)
    , fixedTick_(fixedTick)
    , storeManager_(storeManager)
    , screenServices_(std::move(screenServices))
    , root_(root)
    , display_(display)
{ }

StartGame::~StartGame()
{
    // Both calls may remove children from root_, so the container must outlive this state.
    dropScreen();
    dropFader();
}

void StartGame::renderScreenAhead(GameDisplay& display, const StatsStore& stats)
{
    // A new player sees the welcome cards first.
    if (stats.retrieve(Id::statsGamesPlayed) > 0 && display.menuBackground != nullptr && display.menuLayout == nullptr)
        display.menuLayout
            = std::make_unique<StatsLayoutAhead>(stats.retrieve(Id::statsHighScore), 0, display.menuBackground);
}

void StartGame::enter()
{
    screen_ = std::make_unique<StatsScreen>(
        fixedTick_, storeManager_, screenServices_, nullptr, display_.menuBackground, display_.menuLayout.get());
    // The screen shares the picture it shows.
    display_.menuLayout.reset();
    screen_->setX(ScreenSize::stageCentre.x);
    screen_->setY(ScreenSize::stageCentre.y);
    root_.addChild(*screen_);
    listeners_.add(screen_->playGame, this, &StartGame::playGame);
}

void StartGame::playGame()
{
    // A second press of Play during the fade starts nothing more.
    if (fader_ != nullptr)
        return;
    fader_ = std::make_unique<engine::Fader>(fixedTick_, 0x000000, ScreenSize::stageWidth, ScreenSize::stageHeight);
    fader_->setAlpha(0);
    root_.addChild(*fader_);
    // Connected before the fade starts, so that its end cannot be missed.
    listeners_.add(fader_->complete, this, &StartGame::fadedToBlack);
    fader_->fadeIn(FADE_SECONDS);
}

void StartGame::fadedToBlack()
{
    listeners_.remove(fader_->complete, this, &StartGame::fadedToBlack);
    // The screen goes while the fader covers the stage.
    dropScreen();
    listeners_.add(fader_->complete, this, &StartGame::fadedBack);
    fader_->fadeOut(FADE_SECONDS);
}

void StartGame::fadedBack()
{
    listeners_.remove(fader_->complete, this, &StartGame::fadedBack);
    dropFader();
    machine_.changeState<InitGame>();
}

void StartGame::exit()
{
    dropScreen();
    dropFader();
}

void StartGame::dropScreen()
{
    // After the black midpoint the screen is already gone, and the later call from exit returns
    // here.
    if (screen_ == nullptr)
        return;
    listeners_.remove(screen_->playGame, this, &StartGame::playGame);
    if (screen_->parent() == &root_)
        root_.removeChild(*screen_);
    screen_.reset();
}

void StartGame::dropFader()
{
    if (fader_ == nullptr)
        return;
    // Which of the two is connected depends on the half of the fade that was running, so both are
    // removed.
    listeners_.remove(fader_->complete, this, &StartGame::fadedToBlack);
    listeners_.remove(fader_->complete, this, &StartGame::fadedBack);
    if (fader_->parent() == &root_)
        root_.removeChild(*fader_);
    fader_.reset();
}

} // namespace zorvath
