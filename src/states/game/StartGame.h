#pragma once

#include "engine/fsm/State.h"
#include "platform/Signal.h"

#include <functional>
#include <memory>

namespace engine {
class Fader;
class StateMachine;
}

namespace platform {
class DisplayObjectContainer;
}

namespace zorvath {

class GameDisplay;
class StatsScreen;

// The front screen of a returning player: Play fades to black, the screen goes, the stadium
// fades back in, and the game begins.
class StartGame final : public engine::State, public platform::Subscriber {
public:
    // Builds the front screen each time the state is entered.
    using ScreenFactory = std::function<std::unique_ptr<StatsScreen>()>;

    StartGame(engine::StateMachine& machine, platform::Signal<double>& fixedTick, ScreenFactory makeScreen,
        platform::DisplayObjectContainer& root, GameDisplay& display);
    ~StartGame() override;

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
    ScreenFactory makeScreen_;
    platform::DisplayObjectContainer& root_;
    std::unique_ptr<StatsScreen> screen_;
    std::unique_ptr<engine::Fader> fader_;
};

} // namespace zorvath
