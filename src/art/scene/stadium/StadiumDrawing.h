#pragma once

#include "platform/Graphics.h"
#include "platform/Path.h"
#include "platform/Shape.h"

#include <cstdint>

// Drawing steps shared by the stadium's symbols.
namespace zorvath::art::stadium {

// A soft disc of light: `alpha` at the centre, fading to nothing at radius r.
void fillGlow(platform::Graphics& graphics, double cx, double cy, double r, std::uint32_t rgb, double alpha);
// The same glow cut to a box, so the art's bounds stay within it.
void fillGlowWithin(platform::Graphics& graphics, const platform::Rect& box, double cx, double cy, double r,
    std::uint32_t rgb, double alpha);
// Everything a screen can show of the art: the drawn extent.
[[nodiscard]] platform::Rect artExtent();
// What an overlay may cover: a little past the tallest screen's top and bottom.
[[nodiscard]] platform::Rect overlayExtent();
// The same, squashed or stretched: a shape of its own, scaled, so the glow stays round inside it.
void addEllipticGlow(
    platform::Graphics& graphics, double cx, double cy, double rx, double ry, std::uint32_t rgb, double alpha);
// The band of the stands between two heights (taken straight ahead), across the whole art.
[[nodiscard]] platform::Path standBand(double topY0, double bottomY0);
// A straight-sided polygon through the points given as x0, y0, x1, y1, ...
[[nodiscard]] platform::Path polygon(std::initializer_list<double> coordinates);
// Art in native coordinates inside a symbol whose registration point is the native centre.
void placeAtNativeOrigin(platform::DisplayObject& art);

} // namespace zorvath::art::stadium
