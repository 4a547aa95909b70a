#pragma once

#include <cstdint>

namespace zorvath::art {

// A seeded integer generator (splitmix64). Its own arithmetic, so every platform and library gives
// the same numbers and the sounds are the same bytes everywhere.
class NoiseGenerator {
public:
    explicit NoiseGenerator(std::uint64_t seed)
        : state(seed)
    { }

    std::uint64_t nextBits()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }
    // Uniform in [-1, 1): white noise.
    double white() { return unit() * 2.0 - 1.0; }
    double range(double low, double high) { return low + (high - low) * unit(); }
    // Uniform in [0, count).
    int below(int count) { return static_cast<int>(unit() * count); }

private:
    std::uint64_t state { 0 };
};

} // namespace zorvath::art
