#pragma once

#include "states/game/Countdown.h"
#include "states/game/LevelOpening.h"

#include "engine/fsm/State.h"

namespace engine {
class SoundManager;
class StateMachine;
} // namespace engine

namespace platform {
class DisplayObject;
class Lifecycle;
} // namespace platform

namespace zorvath {

class FeatureManager;
class GameDisplay;
class GameState;
class HelpScreens;

// The entry to the sixty-second bonus: bright lighting, the "SUPER 60s" banner, the machine's
// eye sequence, the bonus card and the music, then the bonus play.
class InitSixtySecs final : public engine::State {
public:
    InitSixtySecs(engine::StateMachine& machine, GameState& gameState, FeatureManager& featureManager,
        GameDisplay& display, HelpScreens& helpScreens, platform::DisplayObject& pauseButton,
        engine::SoundManager& soundManager, platform::Lifecycle& lifecycle);

    void enter() override;
    void exit() override;
    void update(double seconds) override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.game.InitSixtySecs"; }

private:
    void opened();
    void cardDismissed();

    engine::StateMachine& machine_;
    GameState& gameState_;
    FeatureManager& featureManager_;
    GameDisplay& display_;
    HelpScreens& helpScreens_;
    platform::DisplayObject& pauseButton_;
    engine::SoundManager& soundManager_;
    platform::Lifecycle& lifecycle_;

    LevelOpening opening_;
    Countdown countdown_;
};

} // namespace zorvath
