#pragma once

#include "platform/Graphics.h"

#include <cstdint>

// The disc every ball sprite is drawn on: the sprite is stretched to the path's size, so all of
// it lies inside this circle about (0, 0).
namespace zorvath::art::balldrawing {

inline constexpr double RADIUS = 50;

// The ball's round body, lit from the upper left.
void body(platform::Graphics& g, std::uint32_t light, std::uint32_t mid, std::uint32_t dark);
// A curved seam across the ball, with stitches either side.
void seam(platform::Graphics& g, double bend, std::uint32_t rgb, double alpha);
// A white-hot highlight towards the light.
void highlight(platform::Graphics& g, double alpha);

} // namespace zorvath::art::balldrawing
