#pragma once

#include "platform/Graphics.h"
#include "platform/Shape.h"

#include <cstdint>

namespace zorvath::art {

// Jagged electric bolts, the same for the same seed.
class Lightning {
public:
    static void bolt(
        platform::Graphics& graphics, double x0, double y0, double x1, double y1, std::uint32_t seed, double alpha = 1);

    // Redraws `shape` as a soft white bloom filling an ellipse about (cx, cy): opaque at `alpha`
    // out to 0.6 of the way, then fading smoothly to nothing at its edge. A round gradient in a
    // shape stretched to the ellipse, so it has no rings.
    static void bloom(platform::Shape& shape, double cx, double cy, double rx, double ry, double alpha);
};

} // namespace zorvath::art
