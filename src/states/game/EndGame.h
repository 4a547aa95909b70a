#pragma once

#include "states/game/Countdown.h"
#include "states/game/LoadingIndicator.h"

#include "config/AppConfig.h"
#include "engine/fsm/State.h"
#include "engine/fsm/StateEvent.h"
#include "platform/Signal.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class SoundManager;
class StateMachine;
} // namespace engine

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Event;
} // namespace platform

namespace zorvath {

namespace art {
class RewardedVideoOverlay;
}

class AdManager;
class GameDisplay;
class GameState;
class MoPubEvent;
class ShotControl;
class StatsStore;

// The game-over scene and, while the game has gained fewer than two extra lives, the offer of a
// rewarded video for one more. Every road but the accepted offer closes the game and shows the
// statistics.
class EndGame final : public engine::State, public platform::Subscriber {
public:
    // `platform` is the build's platform text; the desktop has no video and offers it anyway.
    EndGame(engine::StateMachine& machine, platform::Signal<double>& fixedTick, GameState& gameState,
        ShotControl& shotControl, GameDisplay& display, platform::DisplayObject& pauseButton,
        engine::SoundManager& soundManager, StatsStore& statsStore, platform::DisplayObjectContainer& root,
        AdManager& adManager, std::string_view platform = AppConfig::platform);
    ~EndGame() override;

    void enter() override;
    void exit() override;
    void update(double seconds) override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.game.EndGame"; }

    // Closes the game and shows the statistics.
    void goToStatsState();

    static constexpr double removePlayerAnimTime = 4;
    static constexpr double maxWaitAfterAnimForRewardedVideo = 5;
    static constexpr double rewardedVideoOfferTimeLimit = 12;

    // The offer on show, or none.
    [[nodiscard]] art::RewardedVideoOverlay* rewardedVideoOverlay() const { return rewardedVideoOverlay_.get(); }
    [[nodiscard]] const LoadingIndicator& loadingIndicator() const { return loadingIndicator_; }

private:
    void script(std::string_view banner, std::string_view crowdSound);
    void removePlayer();
    void removePlayer1Complete();
    void offerCheck();
    void showOffer();
    void takeOfferDown();
    void rewardedVideoLoaded(const MoPubEvent& event);
    void rewardedVideoLoadFailed(const MoPubEvent& event);
    void continueClicked(platform::Event& event);
    void noClicked(platform::Event& event);

    engine::StateMachine& machine_;
    GameState& gameState_;
    ShotControl& shotControl_;
    GameDisplay& display_;
    platform::DisplayObject& pauseButton_;
    engine::SoundManager& soundManager_;
    StatsStore& statsStore_;
    platform::DisplayObjectContainer& root_;
    AdManager& adManager_;
    std::string platform_;

    bool offerUserRewardedVideo_ { false };
    bool rewardedVideoLoaded_ { false };
    bool rewardedVideoLoadFailed_ { false };
    std::deque<engine::StateEvent> events;
    double countUp { 0 };
    Countdown countdown_;
    LoadingIndicator loadingIndicator_;
    std::unique_ptr<art::RewardedVideoOverlay> rewardedVideoOverlay_;
    // An offer taken down inside its own click lives on until the next visit.
    std::unique_ptr<art::RewardedVideoOverlay> retiredOverlay_;
};

} // namespace zorvath
