#pragma once

#include "engine/fsm/State.h"
#include "engine/fsm/StateEvent.h"
#include "platform/Signal.h"

#include <deque>
#include <memory>

namespace platform {
class Bitmap;
class DisplayObject;
class DisplayObjectContainer;
} // namespace platform

namespace engine {
class StateMachine;
}

namespace zorvath::art {
class GameSplashLayout;
}

namespace zorvath {

// The opening picture while the application starts up: its figure fades in from 2.5 s, and from
// 5 s on every absolute tick sends `complete` until the state is left. Leaving removes the
// picture and unregisters the state, so it is entered once only.
class Splash final : public engine::State {
public:
    static constexpr double fadeTime = 1;
    static constexpr double minSplashTime = 5;
    static constexpr double fadeStartTime = 2.5;

    Splash(
        engine::StateMachine& machine, platform::Signal<double>& absoluteTick, platform::DisplayObjectContainer& root);
    ~Splash() override;

    void enter() override;
    void exit() override;
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.game.Splash"; }

    platform::Signal<> complete;

    // The picture while shown, for tests and the screenshots; none before `enter` and after `exit`.
    [[nodiscard]] const platform::DisplayObject* layout() const { return layout_.get(); }
    // The figure as shown: one image, drawn once, whose alpha fades it in.
    [[nodiscard]] platform::Bitmap* figure() const { return figure_.get(); }

private:
    void tick(double seconds);
    void startFade() { fadeRemaining_ = fadeTime; }

    engine::StateMachine& machine_;
    platform::Signal<double>& absoluteTick_;
    platform::DisplayObjectContainer& root_;
    double time_ { 0 };
    double fadeRemaining_ { 0 };
    std::deque<engine::StateEvent> events_;
    std::unique_ptr<platform::DisplayObject> layout_;
    // `layout_` as the splash picture, whose crowd and screens move on each tick; null if it is not one.
    art::GameSplashLayout* picture_ { nullptr };
    std::unique_ptr<platform::Bitmap> logo_;
    std::unique_ptr<platform::Bitmap> figure_;
};

} // namespace zorvath
