#pragma once

#include "platform/Graphics.h"

#include <cstdint>

namespace zorvath::art {

// Jagged electric bolts, the same for the same seed.
class Lightning {
public:
    static void bolt(
        platform::Graphics& graphics, double x0, double y0, double x1, double y1, std::uint32_t seed, double alpha = 1);
};

} // namespace zorvath::art
