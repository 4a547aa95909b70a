#pragma once

#include "engine/fsm/State.h"

#include <string_view>

namespace engine {
class SoundManager;
class StateMachine;
class TickProvider;
} // namespace engine

namespace zorvath {

class BallAnimator;
class Delivery;
class GameDisplay;
class GameState;
class RandomSource;
class ShotControl;
class ShotOutcome;

// The ball flies towards the batsman: a press is timed into a slot and played, and when the ball
// reaches the bat the outcome is fixed: a hit with its result path, a blow to the body, or a miss.
class BallApproaching final : public engine::State {
public:
    BallApproaching(engine::StateMachine& fsm, GameState& gameState, Delivery& delivery, ShotControl& shotControl,
        GameDisplay& display, BallAnimator& ballAnimator, engine::TickProvider& tickProvider,
        engine::SoundManager& soundManager, RandomSource& random);

    void enter() override;
    void update(double seconds) override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.delivery.BallApproaching"; }

private:
    void playShot(int shot);
    void ballAtBat();
    void hitBat();
    void hitBody();
    void playHitSound();

    engine::StateMachine& fsm;
    GameState& gameState;
    Delivery& delivery;
    ShotControl& shotControl;
    GameDisplay& display;
    BallAnimator& ballAnimator;
    engine::TickProvider& tickProvider;
    engine::SoundManager& soundManager;
    RandomSource& random;

    std::string_view hitResult;
    int shotScore { 0 };
    ShotOutcome* shotOutcome { nullptr };
};

} // namespace zorvath
