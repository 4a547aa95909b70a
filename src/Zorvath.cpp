/*
 * Brings the application up in steps, driven by the frame event. The constructor prepares the
 * stage, starts making the sounds in the background and creates the game; after that `onFrame`
 * runs the step held in `step_`, and each step chooses its successor. The chain pauses in
 * `waitForGame` until the game signals that it is built, and ends in `done`, or in `failed` if the
 * stores cannot be opened. Sounds are collected on whichever frame finds them ready, independently
 * of the steps.
 */
#include "Zorvath.h"

#include "art/sound/SynthesisedSoundSource.h"
#include "config/AppConfig.h"
#include "config/Platform.h"
#include "config/ScreenSize.h"
#include "data/StoreManager.h"
#include "debug/ErrorReport.h"
#include "engine/debug/Stats.h"
#include "platform/ErrorBoundary.h"
#include "platform/Lifecycle.h"
#include "platform/MobileServices.h"
#include "platform/SoundDevice.h"
#include "platform/Stage.h"

#include <chrono>
#include <cstdio>
#include <exception>

namespace zorvath {

namespace {

constexpr int DUMMY_SOUND_FRAMES = 12;

} // namespace

Zorvath::Zorvath(GameServices services, std::shared_ptr<const art::SoundSource> sounds)
    : services_(services)
    , analytics_(services.analytics)
{
    platform::Stage& stage = services_.stage;
    stage.setScaleMode(platform::StageScaleMode::noScale);
    if (AppConfig::platform == Platform::android)
        stage.setDisplayState(platform::StageDisplayState::fullScreenInteractive);
    stage.setAlign(platform::StageAlign::topLeft);
    stage.setQuality(platform::RenderQuality::medium);
    services_.lifecycle.activate.add(this, &Zorvath::reactivate);
    services_.lifecycle.deactivate.add(this, &Zorvath::deactivate);
    stage.setAspectRatio(platform::StageAspectRatio::landscape);
    stage.setAutoOrients(true);
    // Connected before the game exists, which is why the handler tests `game_` for null.
    services_.errors.uncaughtError.add(this, &Zorvath::uncaughtErrorHandler);
    // The sizes are set before the game is made, since its splash starts at once; `initDataStore`
    // measures again on the first frame.
    ScreenSize::init(stageWidth(), stageHeight(), &stage, services_.lifecycle.screenDpi());
    startSoundSynthesis(std::move(sounds));
    // The game's tick provider listens to this object's frame event first, so each frame's
    // ticks run before that frame's start-up step.
    game_ = std::make_unique<Game>(*this, services_, analytics_);
    enterFrame().add(this, &Zorvath::onFrame);
}

Zorvath::~Zorvath()
{
    enterFrame().remove(this, &Zorvath::onFrame);
    enterFrame().remove(this, &Zorvath::dummySoundFrame);
    services_.lifecycle.activate.remove(this, &Zorvath::reactivate);
    services_.lifecycle.deactivate.remove(this, &Zorvath::deactivate);
    services_.errors.uncaughtError.remove(this, &Zorvath::uncaughtErrorHandler);
    // The future is valid only while its result has not been fetched; waiting lets the sound work
    // finish before the members go.
    if (soundBank_.valid())
        soundBank_.wait();
    // `stores_` is declared after `game_` and would be destroyed before it, so the game, which was
    // given the stores by reference, is released by hand first.
    game_.reset();
}

// The stage is kept landscape: a portrait screen shows it fitted into its width.
int Zorvath::stageWidth() const
{
    const auto [width, height] = services_.lifecycle.screenResolution();
    return platform::landscapeFit(width, height).first;
}

int Zorvath::stageHeight() const
{
    const auto [width, height] = services_.lifecycle.screenResolution();
    return platform::landscapeFit(width, height).second;
}

// Runs at most one step a frame, so that the display can be drawn between them.
void Zorvath::onFrame()
{
    registerSoundsWhenReady();
    switch (step_) {
    case Step::initDataStore:
        initDataStore();
        break;
    case Step::initGame:
        initGame();
        break;
    case Step::showStats:
        if (AppConfig::showFPSCounter) {
            stats_ = std::make_unique<engine::Stats>(services_.clock, &platform::Lifecycle::memoryInUse,
                engine::Stats::Area { ScreenSize::safeDisplayWidth, ScreenSize::safeDisplayHeight, ScreenSize::scale });
            addChild(*stats_);
        }
        services_.lifecycle.collectionHint();
        step_ = Step::startGame;
        break;
    case Step::startGame:
        // Set before the call, so that an exception from `startApp` does not make the next frame
        // start the game again.
        step_ = Step::done;
        game_->startApp();
        break;
    // `waitForGame` is left through `initGameComplete`; the other two are final.
    case Step::waitForGame:
    case Step::done:
    case Step::failed:
        break;
    }
}

void Zorvath::initDataStore()
{
    const int width = stageWidth();
    const int height = stageHeight();
    const double dpi = services_.lifecycle.screenDpi();
    ScreenSize::init(width, height, &services_.stage, dpi);
    analytics_.start();
    analytics_.screenResolution(width, height, dpi);
    // A desktop has no ambient mode; the lifecycle records the request.
    services_.lifecycle.setAudioPlaybackMode(platform::AudioPlaybackMode::Ambient);
    // Assumes failure until the end: whatever is thrown below leaves this value, and the next
    // frame does not try again.
    step_ = Step::failed;
    try {
        stores_ = std::make_unique<StoreManager>(services_.lifecycle.storageDirectory(), analytics_);
        stores_->init();
    } catch (const std::exception& error) {
        // Start-up goes no further: the splash stays, and the error goes on to the report.
        startupFailure_ = std::string("the database cannot be opened: ") + error.what();
        std::fprintf(stderr, "zorvath: %s\n", startupFailure_.c_str());
        // Makes `storeManager()` return null rather than stores that are only partly initialised.
        stores_.reset();
        throw;
    }
    step_ = Step::initGame;
}

void Zorvath::initGame()
{
    // The step and the listener are both set before `init`. Were completion signalled within
    // `init`, setting the step afterwards would overwrite `showStats` and start-up would wait for
    // good.
    step_ = Step::waitForGame;
    game_->initialisationComplete.add(this, &Zorvath::initGameComplete);
    game_->init(*stores_, isMobile());
}

// Only changes the step. If the signal comes during a frame's ticks, that same frame's `onFrame`
// goes on to `showStats`.
void Zorvath::initGameComplete()
{
    game_->initialisationComplete.remove(this, &Zorvath::initGameComplete);
    step_ = Step::showStats;
}

void Zorvath::closeDatabase()
{
    // The stores' statements go first: the connection closes only once none is left.
    stores_.reset();
    StoreBase::resetConnection();
}

void Zorvath::startSoundSynthesis(std::shared_ptr<const art::SoundSource> sounds)
{
    if (sounds == nullptr)
        sounds = std::make_shared<art::SynthesisedSoundSource>();
    // The source is moved into the call, so this object keeps no share of it.
    soundBank_ = art::makeSoundBankAsync(std::move(sounds));
}

void Zorvath::registerSoundsWhenReady()
{
    // The zero timeout only polls, so a frame does not wait for the worker. `get` below leaves the
    // future invalid even when it throws, so the bank is registered, or its failure printed, just
    // once.
    if (!soundBank_.valid() || soundBank_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    try {
        art::registerSoundBank(soundBank_.get(), services_.sound);
    } catch (const std::exception& error) {
        // The game plays silent rather than not at all.
        std::fprintf(stderr, "zorvath: the sounds could not be made: %s\n", error.what());
    }
}

void Zorvath::deactivate()
{
    game_->appDeactivated();
}

void Zorvath::reactivate()
{
    if (AppConfig::platform == Platform::android)
        playDummySound();
    game_->appReactivated();
}

void Zorvath::playDummySound()
{
    // Channel 0 stands for no sound. One still playing is stopped first, as its channel number is
    // about to be overwritten.
    if (dummySound_ != 0)
        services_.sound.stop(dummySound_);
    dummySound_ = services_.sound.playGenerated(
        [](std::vector<std::int16_t>& samples) { samples.insert(samples.end(), 8, 0); }, 1);
    dummySoundFrames_ = 0;
    enterFrame().add(this, &Zorvath::dummySoundFrame);
}

void Zorvath::dummySoundFrame()
{
    // Counts 1 to 11 return here; the twelfth frame goes on to stop the sound.
    if (++dummySoundFrames_ < DUMMY_SOUND_FRAMES)
        return;
    enterFrame().remove(this, &Zorvath::dummySoundFrame);
    services_.sound.stop(dummySound_);
    dummySound_ = 0;
}

// An error raised while the game is still being constructed is logged with the state name "null".
void Zorvath::uncaughtErrorHandler(const platform::UncaughtError& error)
{
    analytics_.logError(ErrorReport::uncaught(error, game_ != nullptr ? game_->currentStateName() : "null"));
}

} // namespace zorvath
