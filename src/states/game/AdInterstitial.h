#pragma once

#include "engine/fsm/State.h"

namespace engine {
class SoundManager;
class StateMachine;
} // namespace engine

namespace zorvath {

class GameState;
class SettingsStore;

// The step between two levels: counts the level, brings the sound back in when it is on and goes
// straight on to the next level. No advert is shown.
class AdInterstitial final : public engine::State {
public:
    AdInterstitial(engine::StateMachine& machine, GameState& gameState, engine::SoundManager& soundManager,
        SettingsStore& settingsStore);

    void enter() override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.game.AdInterstitial"; }

private:
    engine::StateMachine& machine_;
    GameState& gameState_;
    engine::SoundManager& soundManager_;
    SettingsStore& settingsStore_;
};

} // namespace zorvath
