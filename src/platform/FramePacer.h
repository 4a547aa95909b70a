#pragma once

#include <chrono>

namespace platform {

// Decides when the next frame starts, for a loop that paces itself at a fixed rate. Frames
// keep to a regular grid; one that ran late starts a new grid instead of rushing the
// following frames to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(int framesPerSecond);

    void start(Clock::time_point now) { next_ = now; }
    // Called when a frame's work is done: when to begin the next one (never before `now`).
    [[nodiscard]] Clock::time_point next(Clock::time_point now);
    [[nodiscard]] Clock::duration period() const { return period_; }

private:
    Clock::duration period_;
    Clock::time_point next_ {};
};

} // namespace platform
