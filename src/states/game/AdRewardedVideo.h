#pragma once

#include "states/game/Countdown.h"
#include "states/game/LoadingIndicator.h"

#include "config/AppConfig.h"
#include "engine/fsm/State.h"
#include "platform/Signal.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class SoundManager;
class StateMachine;
} // namespace engine

namespace platform {
class DisplayObjectContainer;
}

namespace zorvath {

class AdManager;
class GameState;
class GenericMessageScreen;
class MoPubEvent;
class SettingsStore;

// Shows the rewarded video and judges the outcome from the advert events: a completed video
// gives the extra life, anything else closes the game after a message to the player.
class AdRewardedVideo final : public engine::State, public platform::Subscriber {
public:
    AdRewardedVideo(engine::StateMachine& machine, platform::Signal<double>& fixedTick, GameState& gameState,
        platform::DisplayObjectContainer& root, AdManager& adManager, engine::SoundManager& soundManager,
        SettingsStore& settingsStore, std::string_view platform = AppConfig::platform);
    ~AdRewardedVideo() override;

    void enter() override;
    void exit() override;
    void update(double seconds) override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.game.AdRewardedVideo"; }

    // Judges the outcome and leaves: the extra life, or the statistics after closing the game.
    void nextState();

    static constexpr double notifyFailureTime = 60;
    static constexpr double maxWaitForCompletedCallback = 10;
    static constexpr std::string_view DUMMY_VIDEO = "Dummy rewarded video for testing purposes.";

    // The message on show, or none.
    [[nodiscard]] GenericMessageScreen* genericMessage() const { return genericMessage_.get(); }
    [[nodiscard]] const LoadingIndicator& loadingIndicator() const { return loadingIndicator_; }

private:
    void showMessage(std::string_view text);
    void takeMessageDown();
    void messageClosed();
    void playbackError(const MoPubEvent& event);
    void completed(const MoPubEvent& event);
    void closed(const MoPubEvent& event);
    void removeAdvertListeners();

    engine::StateMachine& machine_;
    GameState& gameState_;
    platform::DisplayObjectContainer& root_;
    AdManager& adManager_;
    engine::SoundManager& soundManager_;
    SettingsStore& settingsStore_;
    std::string platform_;

    bool rewardedVideoCompleted_ { false };
    bool rewardedVideoClosed_ { false };
    Countdown countdown_;
    LoadingIndicator loadingIndicator_;
    std::unique_ptr<GenericMessageScreen> genericMessage_;
    std::unique_ptr<GenericMessageScreen> retiredMessage_;
};

} // namespace zorvath
