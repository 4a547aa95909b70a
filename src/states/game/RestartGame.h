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

class FeatureManager;
class GameDisplay;
class GameState;
class RandomSource;
class ShotControl;

// A new game at once, from the pause menu's restart: no opening show, the volume as the menu left it.
class RestartGame final : public engine::State {
public:
    RestartGame(engine::StateMachine& machine, GameState& gameState, ShotControl& shotControl, GameDisplay& display,
        platform::DisplayObject& pauseButton, engine::SoundManager& soundManager, FeatureManager& featureManager,
        RandomSource& random);

    void enter() override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.game.RestartGame"; }

private:
    engine::StateMachine& machine_;
    GameState& gameState_;
    ShotControl& shotControl_;
    GameDisplay& display_;
    platform::DisplayObject& pauseButton_;
    engine::SoundManager& soundManager_;
    FeatureManager& featureManager_;
    RandomSource& random_;
};

} // namespace zorvath
