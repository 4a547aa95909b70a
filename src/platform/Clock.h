#pragma once

#include <cstdint>

namespace platform {

// Whole milliseconds since the application started.
class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual std::int64_t getTimer() const = 0;
};

// A clock that moves only when told to: the headless backend and the tests use it.
class ManualClock final : public Clock {
public:
    [[nodiscard]] std::int64_t getTimer() const override { return now_; }
    void set(std::int64_t milliseconds) { now_ = milliseconds; }
    void advance(std::int64_t milliseconds) { now_ += milliseconds; }

private:
    std::int64_t now_ { 0 };
};

} // namespace platform
