#pragma once

#include "states/game/Countdown.h"
#include "states/game/LevelOpening.h"

#include "engine/fsm/State.h"

namespace engine {
class StateMachine;
}

namespace platform {
class DisplayObject;
class Lifecycle;
} // namespace platform

namespace zorvath {

class FeatureManager;
class GameDisplay;
class GameState;
class HelpScreens;
class ShotControl;

// The extra life earned by a watched video: the level opening again, the batsman teleported back
// in, one life more, the level card, then the level's entry state with the ball count unchanged.
class ExtraLife final : public engine::State {
public:
    ExtraLife(engine::StateMachine& machine, GameState& gameState, FeatureManager& featureManager,
        ShotControl& shotControl, GameDisplay& display, HelpScreens& helpScreens, platform::DisplayObject& pauseButton,
        platform::Lifecycle& lifecycle);

    void enter() override;
    void exit() override;
    void update(double seconds) override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.game.ExtraLife"; }

private:
    void opened();
    void addPlayer();
    void addPlayer1Complete();
    void addPlayer2Complete();
    void cardDismissed();

    engine::StateMachine& machine_;
    GameState& gameState_;
    FeatureManager& featureManager_;
    ShotControl& shotControl_;
    GameDisplay& display_;
    HelpScreens& helpScreens_;
    platform::DisplayObject& pauseButton_;
    platform::Lifecycle& lifecycle_;

    LevelOpening opening_;
    Countdown countdown_;
};

} // namespace zorvath
