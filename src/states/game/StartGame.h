#pragma once

#include "display/ScreenServices.h"
#include "engine/fsm/State.h"
#include "platform/Signal.h"

#include <memory>

namespace engine {
class Fader;
class StateMachine;
} // namespace engine

namespace platform {
class DisplayObjectContainer;
}

namespace zorvath {

class GameDisplay;
class StatsScreen;
class StatsStore;
class StoreManager;

// The front screen of a returning player: Play fades to black, the screen goes, the stadium
// fades back in, and the game begins.
class StartGame final : public engine::State {
public:
    StartGame(engine::StateMachine& machine, platform::Signal<double>& fixedTick, StoreManager& storeManager,
        ScreenServices screenServices, platform::DisplayObjectContainer& root, GameDisplay& display);
    ~StartGame() override;

    // Renders the front screen's picture ahead for a coming visit of a returning player (after
    // the splash, or a quit from the pause menu), unless one is there: a visit always follows the
    // clearing of the last game, so it shows a last score of 0.
    static void renderScreenAhead(GameDisplay& display, const StatsStore& stats);

    void enter() override;
    void exit() override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.game.StartGame"; }

    [[nodiscard]] StatsScreen* screen() const { return screen_.get(); }

private:
    void playGame();
    void fadedToBlack();
    void fadedBack();
    void dropScreen();
    void dropFader();

    engine::StateMachine& machine_;
    platform::Signal<double>& fixedTick_;
    StoreManager& storeManager_;
    ScreenServices screenServices_;
    platform::DisplayObjectContainer& root_;
    GameDisplay& display_;
    std::unique_ptr<StatsScreen> screen_;
    std::unique_ptr<engine::Fader> fader_;
};

} // namespace zorvath
