/*
 * Takes the game from its splash to the first screen and pauses or silences it on request. The
 * constructor starts the ticks and enters Splash; init() builds the parts, and their built signal
 * leads to partsBuilt(), which announces initialisationComplete. startApp() listens for the
 * splash's end, and splashComplete() then picks the next state from the stored game, so init()
 * must have run by then.
 */
#include "Game.h"

#include "data/Id.h"
#include "data/StoreManager.h"
#include "engine/audio/SoundManager.h"
#include "model/GameState.h"
#include "states/NullState.h"
#include "states/Pause.h"
#include "states/game/AdInterstitial.h"
#include "states/game/AdRewardedVideo.h"
#include "states/game/EndGame.h"
#include "states/game/ExtraLife.h"
#include "states/game/GameStats.h"
#include "states/game/InitLevel.h"
#include "states/game/PreGame.h"
#include "states/game/ResumeGame.h"
#include "states/game/Splash.h"

namespace zorvath {

Game::Game(platform::DisplayObjectContainer& root, GameServices services, Analytics& analytics)
    : root_(root)
    , services_(services)
    , analytics_(analytics)
    , ticks_(root.enterFrame(), services.clock)
{
    machine_.primeStates(
        std::make_shared<Splash>(machine_, ticks_.absoluteTick(), root_), std::make_shared<NullState>());
    ticks_.addFixed(&machine_, &engine::StateMachine::update);
    ticks_.start();
    machine_.changeState<Splash>();
}

Game::~Game()
{
    ticks_.stop();
    if (pauseButton() != nullptr)
        pauseButton()->removeEventListener(platform::EventType::click, this, &Game::pauseButtonClicked);
}

void Game::init(StoreManager& stores, bool isMobile)
{
    stores_ = &stores;
    parts_ = std::make_unique<GameParts>(
        services_, GameParts::Shared { root_, container_, ticks_, machine_, stores, analytics_, isMobile });
    // Added before buildDisplay(), so the signal is heard even if it is sent during that call.
    parts_->built.add(this, &Game::partsBuilt);
    parts_->buildDisplay();
}

void Game::partsBuilt()
{
    parts_->built.remove(this, &Game::partsBuilt);
    pauseButton()->addEventListener(platform::EventType::click, this, &Game::pauseButtonClicked);
    initialisationComplete.dispatch();
}

void Game::startApp()
{
    // Does nothing once the machine has left Splash.
    if (auto* splash = dynamic_cast<Splash*>(machine_.currentState()))
        splash->complete.add(this, &Game::splashComplete);
}

void Game::splashComplete()
{
    const GameStatsStore& stored = *stores_->gameStatsStore;
    if (stored.retrieve(Id::gameInProgress) != 1) {
        machine_.changeState<PreGame>();
        return;
    }
    if (stored.retrieve(Id::gameLives) == 0) {
        // Lost but not wound up: close it and show its statistics.
        parts_->model().endGame();
        machine_.changeState<GameStats>();
        return;
    }
    // Level 1 with both counts at 0 leaves nothing to resume, so it goes the way of a new game.
    // Level 1 with gameBalls at 3 falls through to ResumeGame.
    if (stored.retrieve(Id::gameLevel) == 1 && stored.retrieve(Id::gameBalls) == 0
        && stored.retrieve(Id::gameSixtySecsDeliveries) == 0) {
        machine_.changeState<PreGame>();
        return;
    }
    machine_.changeState<ResumeGame>();
    // The pause is entered on top of ResumeGame, so a restored game does not run on at once.
    parts_->pause()->enter();
}

void Game::pauseButtonClicked(platform::Event& event)
{
    analytics_.pause();
    event.stopPropagation();
    parts_->pause()->enter();
}

void Game::appDeactivated()
{
    GameState* model = this->model();
    engine::SoundManager* sounds = soundManager();
    if (model != nullptr && model->playing) {
        sounds->setVolume(0);
        parts_->pause()->enter();
    }
    if (sounds == nullptr)
        return;
    // These states are muted whether or not the model is playing, and without entering the pause.
    if (machine_.currentIs<EndGame>() || machine_.currentIs<InitLevel>() || machine_.currentIs<AdInterstitial>()
        || machine_.currentIs<AdRewardedVideo>() || machine_.currentIs<ExtraLife>())
        sounds->setVolume(0);
}

} // namespace zorvath
