#pragma once

#include "engine/fsm/State.h"
#include "engine/fsm/StateEvent.h"
#include "platform/Signal.h"

#include <deque>

namespace engine {
class SoundManager;
class StateMachine;
} // namespace engine

namespace platform {
class DisplayObject;
class Lifecycle;
} // namespace platform

namespace zorvath {

class GameDisplay;
class GameState;
class RandomSource;
class SettingsStore;
class ShotControl;

// A new game: the model reset, a new level sequence, and a 7 s opening show on the stadium before
// the first level. The game is stored as in progress only at the end of the show.
class InitGame final : public engine::State, public platform::Subscriber {
public:
    InitGame(engine::StateMachine& machine, GameState& gameState, ShotControl& shotControl, GameDisplay& display,
        platform::DisplayObject& pauseButton, engine::SoundManager& soundManager, SettingsStore& settingsStore,
        RandomSource& random, platform::Lifecycle& lifecycle);

    void enter() override;
    void exit() override;
    void update(double seconds) override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.game.InitGame"; }

    static constexpr double SHOW_LENGTH = 7;

private:
    void begin();

    engine::StateMachine& machine_;
    GameState& gameState_;
    ShotControl& shotControl_;
    GameDisplay& display_;
    platform::DisplayObject& pauseButton_;
    engine::SoundManager& soundManager_;
    SettingsStore& settingsStore_;
    RandomSource& random_;
    platform::Lifecycle& lifecycle_;

    double countUp { 0 };
    std::deque<engine::StateEvent> events;
};

} // namespace zorvath
