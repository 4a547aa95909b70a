#pragma once

#include "engine/fsm/State.h"

namespace engine {
class StateMachine;
}

namespace platform {
class DisplayObject;
}

namespace zorvath {

class GameDisplay;
class GameState;
class HelpStore;
class StatsStore;

// Clears the stored game and chooses between the first-run welcome and the front screen. It
// never stays current: its `enter` always changes state.
class PreGame final : public engine::State {
public:
    PreGame(engine::StateMachine& machine, GameState& gameState, StatsStore& statsStore, HelpStore& helpStore,
        GameDisplay& display, platform::DisplayObject& pauseButton);

    void enter() override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.game.PreGame"; }

private:
    engine::StateMachine& machine_;
    GameState& gameState_;
    StatsStore& statsStore_;
    HelpStore& helpStore_;
    GameDisplay& display_;
    platform::DisplayObject& pauseButton_;
};

} // namespace zorvath
