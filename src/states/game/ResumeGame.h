#pragma once

#include "engine/fsm/State.h"

namespace engine {
class SoundManager;
class StateMachine;
class TickProvider;
} // namespace engine

namespace platform {
class DisplayObject;
class Lifecycle;
} // namespace platform

namespace zorvath {

class FeatureManager;
class GameDisplay;
class GameState;
class GameStatsStore;
class HelpScreens;
class RandomSource;
class SettingsStore;
class ShotControl;

// Rebuilds the model and the scene of a stored game without the usual animations and hands over
// to the state that plays the next ball: `InitDelivery`, or `PlaySixtySecs` in the bonus mode.
class ResumeGame final : public engine::State {
public:
    static constexpr int SIXTY_SECS_BALLS = 30;

    ResumeGame(engine::StateMachine& machine, GameState& gameState, GameStatsStore& gameStatsStore,
        SettingsStore& settingsStore, GameDisplay& display, engine::SoundManager& soundManager,
        ShotControl& shotControl, platform::DisplayObject& pauseButton, engine::TickProvider& tickProvider,
        FeatureManager& featureManager, HelpScreens& helpScreens, RandomSource& random, platform::Lifecycle& lifecycle);

    void enter() override;
    void exit() override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.game.ResumeGame"; }

private:
    void restoreModel();
    void loadModel();
    void restoreScene();
    void enterGame();
    void normalRoad();
    void bonusRoad();
    void playDeliveries();
    void playSixtySecs();

    engine::StateMachine& machine_;
    GameState& gameState_;
    GameStatsStore& gameStatsStore_;
    SettingsStore& settingsStore_;
    GameDisplay& display_;
    engine::SoundManager& soundManager_;
    ShotControl& shotControl_;
    platform::DisplayObject& pauseButton_;
    engine::TickProvider& tickProvider_;
    FeatureManager& featureManager_;
    HelpScreens& helpScreens_;
    RandomSource& random_;
    platform::Lifecycle& lifecycle_;
    bool sixtySecs_ { false };
    int sixtySecsBallCount_ { 0 };
};

} // namespace zorvath
