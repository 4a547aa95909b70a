#pragma once

#include "platform/Clock.h"
#include "platform/Signal.h"

namespace engine {

// The game's main loop: turns each frame event into three ticks of elapsed seconds, sent in this
// order: `absoluteTick` (real time), `fixedTick` (capped at `maximumFrameTime`) and `tick` (the
// fixed value times `speedAdjust`). The last two are not sent while `paused`.
class TickProvider : public platform::Subscriber {
public:
    // `enterFrame` is the per-frame event of a display object; it is not owned.
    TickProvider(platform::Signal<>& enterFrame, const platform::Clock& clock);
    TickProvider(const TickProvider&) = delete;
    TickProvider& operator=(const TickProvider&) = delete;

    void start();
    void stop();
    void pause() { paused = true; }
    void resume() { paused = false; }

    [[nodiscard]] platform::Signal<double>& tick() { return tick_; }
    [[nodiscard]] platform::Signal<double>& fixedTick() { return fixedTick_; }
    [[nodiscard]] platform::Signal<double>& absoluteTick() { return absoluteTick_; }

    // Subscribe to and unsubscribe from one tick, with the signal's own add and remove.
    template <typename... Listener> void add(Listener... listener) { tick_.add(listener...); }
    template <typename... Listener> void remove(Listener... listener) { tick_.remove(listener...); }
    template <typename... Listener> void addFixed(Listener... listener) { fixedTick_.add(listener...); }
    template <typename... Listener> void removeFixed(Listener... listener) { fixedTick_.remove(listener...); }
    template <typename... Listener> void addAbsolute(Listener... listener) { absoluteTick_.add(listener...); }
    template <typename... Listener> void removeAbsolute(Listener... listener) { absoluteTick_.remove(listener...); }

    double speedAdjust { 1 };
    double maximumFrameTime { 0.05 };
    bool paused { false };

private:
    void dispatchUpdate();

    platform::Signal<double> tick_;
    platform::Signal<double> fixedTick_;
    platform::Signal<double> absoluteTick_;
    platform::Signal<>& enterFrame_;
    const platform::Clock& clock_;
    double previousTime_ { 0 };
};

} // namespace engine
