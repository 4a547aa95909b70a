#pragma once

#include "states/game/Countdown.h"
#include "states/game/LevelOpening.h"

#include "engine/fsm/State.h"

namespace engine {
class StateMachine;
class TickProvider;
} // namespace engine

namespace platform {
class Lifecycle;
}

namespace zorvath {

class FeatureManager;
class GameDisplay;
class GameState;
class HelpScreens;
class RandomSource;

// Opens every level: the speed factor, the finished level's features swapped for the next
// level's, the machine's eye sequence on the TVs and the level card, then the level's entry state.
class InitLevel final : public engine::State {
public:
    InitLevel(engine::StateMachine& machine, GameState& gameState, FeatureManager& featureManager, GameDisplay& display,
        HelpScreens& helpScreens, engine::TickProvider& tickProvider, RandomSource& random,
        platform::Lifecycle& lifecycle);

    void enter() override;
    void exit() override;
    void update(double seconds) override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.game.InitLevel"; }

private:
    void opened();
    void featuresApplied();
    void levelReady();
    void cardDismissed();

    engine::StateMachine& machine_;
    GameState& gameState_;
    FeatureManager& featureManager_;
    GameDisplay& display_;
    HelpScreens& helpScreens_;
    engine::TickProvider& tickProvider_;
    RandomSource& random_;
    platform::Lifecycle& lifecycle_;

    LevelOpening opening_;
    Countdown countdown_;
};

} // namespace zorvath
