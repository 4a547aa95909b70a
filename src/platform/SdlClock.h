#pragma once

#include "platform/Clock.h"

#include <cstdint>

namespace platform {

// Milliseconds since the clock was made (the application's start), from SDL's 64-bit ticks.
class SdlClock final : public Clock {
public:
    SdlClock();
    [[nodiscard]] std::int64_t getTimer() const override;

private:
    std::uint64_t start_ { 0 };
};

} // namespace platform
