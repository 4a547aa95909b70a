#pragma once

#include "config/RandomSource.h"

#include <cstdint>
#include <random>

namespace zorvath {

// A repeatable random source: the same seed gives the same numbers on every platform, since it
// uses the engine's raw output and no library distribution.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed)
        : engine(seed)
    { }

    [[nodiscard]] double random() override;

private:
    std::mt19937_64 engine;
};

} // namespace zorvath
