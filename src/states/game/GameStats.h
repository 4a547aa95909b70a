#pragma once

#include "display/ScreenServices.h"
#include "engine/fsm/State.h"
#include "platform/Signal.h"

#include <memory>

namespace engine {
class Fader;
class SoundManager;
class StateMachine;
} // namespace engine

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Lifecycle;
} // namespace platform

namespace zorvath {

class GameDisplay;
class GameState;
class ShotControl;
class StatsScreen;
class StoreManager;

// The end of a game: a fade to black, the statistics screen, a fade back and the rating prompt;
// Play fades to black and back again and starts a new game.
class GameStats final : public engine::State {
public:
    GameStats(engine::StateMachine& machine, GameState& gameState, ShotControl& shotControl,
        platform::Signal<double>& fixedTick, StoreManager& stores, GameDisplay& display,
        platform::DisplayObjectContainer& root, platform::DisplayObject& pauseButton,
        engine::SoundManager& soundManager, platform::Lifecycle& lifecycle, const ScreenServices& screenServices);
    ~GameStats() override;

    void enter() override;
    void exit() override;
    void update(double seconds) override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.game.GameStats"; }

    static constexpr double FADE_TIME = 1;

    // The statistics screen, or none.
    [[nodiscard]] StatsScreen* statsScreen() const { return statsScreen_.get(); }
    // The fader on the root, or none.
    [[nodiscard]] engine::Fader* fader() const { return fader_.get(); }

private:
    void crossOver();
    void fadedBack();
    void playGame();
    void secondCrossOver();
    void start();
    void newFader();
    void dropFader();
    void dropStatsScreen();

    engine::StateMachine& machine_;
    GameState& gameState_;
    ShotControl& shotControl_;
    platform::Signal<double>& fixedTick_;
    StoreManager& stores_;
    GameDisplay& display_;
    platform::DisplayObjectContainer& root_;
    platform::DisplayObject& pauseButton_;
    engine::SoundManager& soundManager_;
    platform::Lifecycle& lifecycle_;
    // Updates until the screen's picture is started, or 0.
    int updatesToScreenAhead_ { 0 };
    // A copy: the caller's services may be a temporary of the composition.
    ScreenServices screenServices_;

    std::unique_ptr<StatsScreen> statsScreen_;
    std::unique_ptr<engine::Fader> fader_;
    // Dropped inside their own dispatch, so freed only at the next visit.
    std::unique_ptr<StatsScreen> retiredStatsScreen_;
    std::unique_ptr<engine::Fader> retiredFader_;
};

} // namespace zorvath
