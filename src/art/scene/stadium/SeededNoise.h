#pragma once

#include <cstdint>

namespace zorvath::art::stadium {

// A fixed sequence of pseudo-random numbers, so the crowd and the flashes are the same on every
// build and every run (the standard distributions differ between libraries).
class SeededNoise {
public:
    explicit SeededNoise(std::uint64_t seed)
        : state_(seed * 0x9E3779B97F4A7C15ull + 1)
    { }

    // In [0, 1).
    [[nodiscard]] double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<double>(state_ >> 11) * (1.0 / 9007199254740992.0);
    }
    [[nodiscard]] double between(double low, double high) { return low + (high - low) * next(); }

private:
    std::uint64_t state_;
};

} // namespace zorvath::art::stadium
