#include "Game.h"

#include "GameStates.h"
#include "art/ArtCatalogue.h"
#include "config/ScreenSize.h"
#include "data/Id.h"
#include "data/StoreManager.h"
#include "display/AdManager.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "features/FeatureManager.h"
#include "features/LevelFeatures.h"
#include "model/GameState.h"
#include "platform/Lifecycle.h"
#include "services/BaseballSoundProvider.h"
#include "services/HelpScreens.h"
#include "services/KeyboardShotControl.h"
#include "services/TouchShotControl.h"
#include "states/NullState.h"
#include "states/Pause.h"
#include "states/delivery/DeliveryManagerProvider.h"
#include "states/game/AdInterstitial.h"
#include "states/game/AdRewardedVideo.h"
#include "states/game/EndGame.h"
#include "states/game/ExtraLife.h"
#include "states/game/GameStats.h"
#include "states/game/InitLevel.h"
#include "states/game/PreGame.h"
#include "states/game/ResumeGame.h"
#include "states/game/Splash.h"

#include <algorithm>
#include <string>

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
    if (pauseButton_ != nullptr)
        pauseButton_->removeEventListener(platform::EventType::click, this, &Game::pauseButtonClicked);
}

void Game::init(StoreManager& stores, bool isMobile)
{
    stores_ = &stores;
    adManager_ = std::make_unique<AdManager>(*stores.statsStore, services_.extensions);
    root_.addChildAt(container_, 0);
    model_ = std::make_unique<GameState>(stores, ticks_.fixedTick(), analytics_);
    if (isMobile)
        shotControl_ = std::make_unique<TouchShotControl>(root_, ticks_.fixedTick());
    else
        shotControl_ = std::make_unique<KeyboardShotControl>(root_, ticks_.fixedTick());
    sounds_ = std::make_unique<engine::SoundManager>(ticks_.absoluteTick(), services_.sound);
    sounds_->setVolume(stores.settingsStore->soundOn() ? 1 : 0);
    drawStadium();
}

void Game::drawStadium()
{
    display_ = std::make_unique<GameDisplay>(services_.timers);
    display_->setX(ScreenSize::displayOffset.x);
    display_->setY(ScreenSize::displayOffset.y);
    display_->initialisationComplete.add(this, &Game::drawDone);
    display_->init(ticks_.fixedTick(), *sounds_);
}

void Game::drawDone()
{
    display_->initialisationComplete.remove(this, &Game::drawDone);
    container_.addChild(*display_);
    createPauseButton();
    baseballSounds_ = std::make_unique<BaseballSoundProvider>(services_.random);
    initFeatures();
    helpScreens_ = std::make_unique<HelpScreens>(*stores_, container_, *model_, *shotControl_, *sounds_);
    deliveries_ = std::make_unique<DeliveryManagerProvider>(*model_, ticks_, *shotControl_, *display_, *sounds_,
        *featureManager_, *baseballSounds_, *helpScreens_, services_.random);
    pause_ = std::make_unique<Pause>(machine_, *model_, *shotControl_, ticks_, *deliveries_, *stores_->settingsStore,
        root_, *sounds_, *pauseButton_, *helpScreens_, *display_, analytics_);
    primeStateMachine();
    initialisationComplete.dispatch();
}

void Game::createPauseButton()
{
    pauseButton_ = art::ArtCatalogue::standard().create("PauseButton");
    pauseButton_->setScaleX(ScreenSize::scale);
    pauseButton_->setScaleY(ScreenSize::scale);
    pauseButton_->setX(ScreenSize::safeDisplayWidth + (ScreenSize::displayWidth - ScreenSize::safeDisplayWidth) / 2
        + std::max(0.0, ScreenSize::displayOffset.x));
    pauseButton_->setY(ScreenSize::displayOffset.y);
    root_.addChild(*pauseButton_);
    pauseButton_->addEventListener(platform::EventType::click, this, &Game::pauseButtonClicked);
    pauseButton_->setVisible(false);
}

void Game::initFeatures()
{
    featureManager_ = std::make_unique<FeatureManager>();
    addLevelFeatures(*featureManager_, *model_, *display_, *sounds_, ticks_, *baseballSounds_);
}

void Game::primeStateMachine()
{
    platform::Lifecycle& lifecycle = services_.lifecycle;
    const ScreenServices screens { analytics_, systemUrlOpener(lifecycle), services_.mobileServices };
    states_ = std::make_unique<GameStates>(GameParts { machine_, ticks_, *model_, *stores_, *shotControl_, *display_,
        *pauseButton_, *sounds_, *featureManager_, *helpScreens_, *deliveries_, *adManager_, root_, services_.random,
        lifecycle, analytics_, screens });
}

void Game::startApp()
{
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
        model_->endGame();
        machine_.changeState<GameStats>();
        return;
    }
    if (stored.retrieve(Id::gameLevel) == 1 && stored.retrieve(Id::gameBalls) == 0
        && stored.retrieve(Id::gameSixtySecsDeliveries) == 0) {
        machine_.changeState<PreGame>();
        return;
    }
    machine_.changeState<ResumeGame>();
    pause_->enter();
}

void Game::pauseButtonClicked(platform::Event& event)
{
    analytics_.pause();
    event.stopPropagation();
    pause_->enter();
}

void Game::appDeactivated()
{
    if (model_ != nullptr && model_->playing) {
        sounds_->setVolume(0);
        pause_->enter();
    }
    if (sounds_ == nullptr)
        return;
    if (machine_.currentIs<EndGame>() || machine_.currentIs<InitLevel>() || machine_.currentIs<AdInterstitial>()
        || machine_.currentIs<AdRewardedVideo>() || machine_.currentIs<ExtraLife>())
        sounds_->setVolume(0);
}

} // namespace zorvath
