#pragma once

#include "platform/Clock.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace platform {

using TimerId = std::uint64_t;

// One-shot real-time timers, fired on the main thread by the loop between frames. They run on
// the clock alone, so pausing the game does not hold them back.
class Timers {
public:
    explicit Timers(const Clock& clock)
        : clock_(clock)
    { }

    // Fires `callback` once, at the first frame at least `delayMilliseconds` from now.
    TimerId schedule(std::int64_t delayMilliseconds, std::function<void()> callback);
    void cancel(TimerId timer);
    [[nodiscard]] bool isScheduled(TimerId timer) const { return timers_.count(timer) != 0; }
    [[nodiscard]] std::size_t size() const { return timers_.size(); }

    // The timers due now, earliest first (in scheduling order at equal times).
    [[nodiscard]] std::vector<TimerId> due() const;
    // Runs a timer taken from `due`, unless it was cancelled meanwhile.
    void fire(TimerId timer);
    // Runs every timer due now; one scheduled by a callback waits for the next call.
    void fireDue();

private:
    struct Timer {
        std::int64_t dueAt { 0 };
        std::function<void()> callback;
    };

    const Clock& clock_;
    std::map<TimerId, Timer> timers_;
    TimerId nextId_ { 1 };
};

} // namespace platform
