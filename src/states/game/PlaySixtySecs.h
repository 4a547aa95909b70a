#pragma once

#include "engine/fsm/State.h"

namespace engine {
class SoundManager;
class StateMachine;
} // namespace engine

namespace platform {
class DisplayObject;
}

namespace zorvath {

class DeliveryManager;
class DeliveryManagerProvider;
class GameDisplay;
class GameState;

// The sixty-second bonus: 30 balls one every 2 s of fixed-tick time, several in flight at once,
// a clock on the HUD, the warning at 50 s and the end at 60 s; it leaves when the 30th ball ends.
class PlaySixtySecs final : public engine::State {
public:
    PlaySixtySecs(engine::StateMachine& machine, GameState& gameState, DeliveryManagerProvider& provider,
        GameDisplay& display, platform::DisplayObject& pauseButton, engine::SoundManager& soundManager);

    void enter() override;
    void exit() override;
    void update(double seconds) override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.game.PlaySixtySecs"; }

    // Continues a stored bonus at ball n: called right after the change to this state.
    void setBallsBowled(int n);

    static constexpr unsigned BALLS = 30;
    static constexpr double BALL_INTERVAL = 2;
    static constexpr double WARNING_TIME = 50;
    static constexpr double END_TIME = 60;

    [[nodiscard]] unsigned ballsStarted() const { return ballsStarted_; }
    [[nodiscard]] unsigned ballsComplete() const { return ballsComplete_; }
    [[nodiscard]] double timePassed() const { return timePassed_; }

private:
    void startBall();
    void deliveryComplete(DeliveryManager& manager);

    engine::StateMachine& machine_;
    GameState& gameState_;
    DeliveryManagerProvider& provider_;
    GameDisplay& display_;
    platform::DisplayObject& pauseButton_;
    engine::SoundManager& soundManager_;

    double timePassed_ { 0 };
    double nextBallTime_ { 0 };
    unsigned ballsStarted_ { 0 };
    unsigned ballsComplete_ { 0 };
    bool tenSecsSoundPlayed_ { false };
    bool endSoundPlayed_ { false };
};

} // namespace zorvath
