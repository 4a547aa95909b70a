#pragma once

#include <deque>
#include <functional>
#include <tuple>
#include <utility>

namespace engine {

// A timed cue of a scripted state: `func` is called with the arguments given at construction,
// `time` seconds after the state was entered.
struct StateEvent {
    template <typename F, typename... Params>
    StateEvent(double when, F&& function, Params&&... params)
        : time(when)
        , func([f = std::forward<F>(function), args = std::make_tuple(std::forward<Params>(params)...)]() mutable {
            std::apply([&f](auto&... a) { std::invoke(f, a...); }, args);
        })
    { }

    double time { 0 };
    std::function<void()> func;

    // Runs the cues at the head of `events` whose time is not later than `elapsed`, in list order,
    // taking each off before calling it. Both are read afresh before every cue, so a cue that
    // leaves the state (and drops or rebuilds its list) stops the run. The list is never sorted.
    static void runDue(std::deque<StateEvent>& events, const double& elapsed);
};

} // namespace engine
