/*
 * Declares a state that steps through two cards by private handlers, run in a fixed order, and
 * that holds its four collaborators by reference, so they must outlive it.
 */
#pragma once

#include "engine/fsm/State.h"

namespace engine {
class StateMachine;
}

namespace zorvath {

class Analytics;
class HelpScreens;
class ShotControl;

// The two introduction cards for a first-time player, then the game.
class Welcome final : public engine::State {
public:
    Welcome(engine::StateMachine& machine, ShotControl& shotControl, HelpScreens& helpScreens, Analytics& analytics);

    void enter() override;
    void exit() override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.game.Welcome"; }

private:
    void firstCardDismissed();
    void secondCardDismissed();

    engine::StateMachine& machine_;
    ShotControl& shotControl_;
    HelpScreens& helpScreens_;
    Analytics& analytics_;
};

} // namespace zorvath
