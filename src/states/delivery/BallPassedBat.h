#pragma once

#include "engine/fsm/State.h"

namespace engine {
class StateMachine;
}

namespace zorvath {

class BallAnimator;
class Delivery;
class GameDisplay;
class GameState;
class RandomSource;
class ShotControl;

// A missed ball runs on to the stumps: a late shot only swings the bat, and at the stumps the
// ball breaks the wicket or passes it.
class BallPassedBat final : public engine::State {
public:
    BallPassedBat(engine::StateMachine& fsm, GameState& gameState, Delivery& delivery, ShotControl& shotControl,
        BallAnimator& ballAnimator, GameDisplay& display, RandomSource& random);

    void enter() override;
    void update(double seconds) override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.delivery.BallPassedBat"; }

private:
    void lateShot(int shot);
    void testStumps();

    engine::StateMachine& fsm;
    GameState& gameState;
    Delivery& delivery;
    ShotControl& shotControl;
    BallAnimator& ballAnimator;
    GameDisplay& display;
    RandomSource& random;
};

} // namespace zorvath
