#include "Game.h"

#include "data/Id.h"
#include "data/StoreManager.h"
#include "display/AdManager.h"
#include "engine/audio/SoundManager.h"
#include "model/GameState.h"
#include "states/game/Splash.h"

#include <charconv>
#include <string>

namespace zorvath {

namespace {

// Setting "soundVolume" read as a decimal integer: 1 is on, anything else off.
double settingsVolume(const SettingsStore& settings)
{
    const std::string text = settings.retrieve(Id::settingsVolume).value_or("");
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= 1 ? 1 : 0;
}

} // namespace

Game::Game(platform::DisplayObjectContainer& root, GameServices services, Analytics& analytics)
    : root_(root)
    , services_(services)
    , analytics_(analytics)
    , ticks_(root.enterFrame(), services.clock)
{
    // The stage itself forgets an object leaving the display that held the keyboard focus, so
    // key presses keep reaching the stage.
    machine_.primeStates(std::make_shared<Splash>(machine_, ticks_.absoluteTick(), root_));
    ticks_.addFixed(&machine_, &engine::StateMachine::update);
    ticks_.start();
    machine_.changeState<Splash>();
}

Game::~Game()
{
    ticks_.stop();
}

void Game::init(StoreManager& stores, bool /*isMobile*/)
{
    stores_ = &stores;
    adManager_ = std::make_unique<AdManager>(*stores.statsStore, services_.extensions);
    root_.addChildAt(container_, 0);
    model_ = std::make_unique<GameState>(stores, ticks_.fixedTick(), analytics_);
    sounds_ = std::make_unique<engine::SoundManager>(ticks_.absoluteTick(), services_.sound);
    sounds_->setVolume(settingsVolume(*stores.settingsStore));
}

void Game::startApp()
{
    if (auto* splash = dynamic_cast<Splash*>(machine_.currentState()))
        splash->complete.add(this, &Game::splashComplete);
}

void Game::splashComplete()
{ }

void Game::appDeactivated()
{
    if (model_ != nullptr && model_->playing && sounds_ != nullptr)
        sounds_->setVolume(0);
}

} // namespace zorvath
