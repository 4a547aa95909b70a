/*
 * Stores callbacks by id with the clock time they fall due, and runs them when asked. fireDue
 * takes a fixed list of ids from due, and fire looks each one up again, so a callback may cancel a
 * timer later in the same list.
 */
#include "platform/Timers.h"

#include <algorithm>

namespace platform {

TimerId Timers::schedule(std::int64_t delayMilliseconds, std::function<void()> callback)
{
    const TimerId id = nextId_++;
    // A negative delay counts as 0, making the timer due at once.
    timers_[id] = Timer { clock_.getTimer() + std::max<std::int64_t>(delayMilliseconds, 0), std::move(callback) };
    return id;
}

void Timers::cancel(TimerId timer)
{
    timers_.erase(timer);
}

std::vector<TimerId> Timers::due() const
{
    const std::int64_t now = clock_.getTimer();
    std::vector<std::pair<std::int64_t, TimerId>> ready;
    for (const auto& [id, timer] : timers_) {
        if (timer.dueAt <= now)
            ready.emplace_back(timer.dueAt, id);
    }
    // Pairs compare by time, then id, and ids grow with scheduling: (500, 3), (500, 2), (400, 4)
    // run as 4, 2, 3.
    std::sort(ready.begin(), ready.end());
    std::vector<TimerId> ids;
    ids.reserve(ready.size());
    for (const auto& entry : ready)
        ids.push_back(entry.second);
    return ids;
}

void Timers::fire(TimerId timer)
{
    const auto found = timers_.find(timer);
    if (found == timers_.end())
        return;
    // Removed before it runs: the callback may schedule, cancel or throw.
    const std::function<void()> callback = std::move(found->second.callback);
    timers_.erase(found);
    if (callback)
        callback();
}

void Timers::fireDue()
{
    for (const TimerId timer : due())
        fire(timer);
}

} // namespace platform
