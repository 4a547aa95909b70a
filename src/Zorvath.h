#pragma once

#include "Game.h"
#include "GameServices.h"
#include "art/sound/SoundBank.h"
#include "data/Analytics.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Signal.h"
#include "platform/UncaughtError.h"

#include <future>
#include <memory>

namespace engine {
class Stats;
}

namespace zorvath {

class StoreManager;

// The application's root: sets the stage up, connects the lifecycle and the error reports, and
// starts the game one step per frame so the splash shows from the first frame while the rest is
// built. Add it to the stage before the first frame.
class Zorvath final : public platform::DisplayObjectContainer, public platform::Subscriber {
public:
    // The sounds are made from `sounds` on a worker thread during the splash (synthesised when none).
    explicit Zorvath(GameServices services, std::shared_ptr<const art::SoundSource> sounds = nullptr);
    ~Zorvath() override;

    // True in this build: the touch shot control is built.
    [[nodiscard]] static constexpr bool isMobile() { return true; }
    // The screen resolution as the system reports it.
    [[nodiscard]] int stageWidth() const;
    [[nodiscard]] int stageHeight() const;

    [[nodiscard]] Game& game() { return *game_; }
    [[nodiscard]] StoreManager* storeManager() const { return stores_.get(); }
    // Closes the database, folding its write-ahead log into the file, for a process that ends
    // at once: nothing of the game may run after it.
    void closeDatabase();
    // Why start-up stopped on the splash; empty while it goes on.
    [[nodiscard]] const std::string& startupFailure() const { return startupFailure_; }

private:
    enum class Step { initDataStore, initGame, waitForGame, showStats, startGame, done, failed };

    void onFrame();
    void initDataStore();
    void initGame();
    void initGameComplete();
    void startSoundSynthesis(std::shared_ptr<const art::SoundSource> sounds);
    void registerSoundsWhenReady();
    void deactivate();
    void reactivate();
    void playDummySound();
    void dummySoundFrame();
    void uncaughtErrorHandler(const platform::UncaughtError& error);

    GameServices services_;
    Analytics analytics_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<StoreManager> stores_;
    std::unique_ptr<engine::Stats> stats_;
    Step step_ { Step::initDataStore };
    std::string startupFailure_;
    std::future<art::SoundBank> soundBank_;
    platform::SoundChannel dummySound_ { 0 };
    int dummySoundFrames_ { 0 };
};

} // namespace zorvath
