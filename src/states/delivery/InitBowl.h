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

// Picks the ball, sets its record up and winds the bowling machine up; the ball's flight starts
// when the machine lets it go.
class InitBowl : public engine::State {
public:
    InitBowl(engine::StateMachine& fsm, GameState& gameState, Delivery& delivery, GameDisplay& display,
        BallAnimator& ballAnimator, RandomSource& random);

    void enter() override;
    void update(double seconds) override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.delivery.InitBowl"; }

    static constexpr double WIND_UP_WAIT = 0.8;

protected:
    // The wind-up and what follows its wait; the short wind-up replaces both.
    virtual void prepareWindUp();
    virtual void windUpWaitOver();

    engine::StateMachine& fsm;
    GameState& gameState;
    Delivery& delivery;
    GameDisplay& display;
    BallAnimator& ballAnimator;
    RandomSource& random;

    bool waiting { false };
    double wait { 0 };

private:
    void chooseDelivery();
    void prepareSuperSixthBall();
    void showPitchMarker();
    void releaseBall();
};

} // namespace zorvath
