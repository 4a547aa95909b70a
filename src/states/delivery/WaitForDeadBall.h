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

// Follows the ball until it is dead and the batsman has finished moving; meanwhile rules a
// wicket when the path knocks the stumps over, smashes a TV, and still takes a late shot.
class WaitForDeadBall final : public engine::State {
public:
    WaitForDeadBall(engine::StateMachine& fsm, GameState& gameState, Delivery& delivery, ShotControl& shotControl,
        GameDisplay& display, BallAnimator& ballAnimator, RandomSource& random);

    void enter() override;
    void exit() override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.delivery.WaitForDeadBall"; }

private:
    void lateShot(int shot);
    void ballDead();
    void batsmanComplete();
    void wicket();
    void smashTvRight();
    void smashTvLeft();
    void testForEnd();

    engine::StateMachine& fsm;
    GameState& gameState;
    Delivery& delivery;
    ShotControl& shotControl;
    GameDisplay& display;
    BallAnimator& ballAnimator;
    RandomSource& random;

    bool deadBall { false };
    bool batsmanDone { false };
};

} // namespace zorvath
