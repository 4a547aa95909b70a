/*
 * Draws electric effects from their arguments alone, with no state kept between calls. A bolt is
 * added to whatever the graphics already holds, whereas a bloom first clears its shape and then
 * also sets its position and scale. Callers therefore clear before bolts but not before a bloom.
 */
#include "art/scene/swap/Lightning.h"

#include <cmath>

namespace zorvath::art {

void Lightning::bolt(
    platform::Graphics& graphics, double x0, double y0, double x1, double y1, std::uint32_t seed, double alpha)
{
    using platform::Path;
    using platform::Stroke;
    std::uint32_t state = seed * 2654435761u + 1;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / static_cast<double>(1u << 24) - 0.5;
    };
    const double length = std::hypot(x1 - x0, y1 - y0);
    // Unit normal to the straight line between the ends, which must differ because the length
    // divides here.
    const double nx = -(y1 - y0) / length;
    const double ny = (x1 - x0) / length;
    Path path;
    path.moveTo(x0, y0);
    constexpr int steps = 9;
    for (int i = 1; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        // `next` gives -0.5 up to 0.5, so a corner strays at most 0.08 of the length to either
        // side. Both ends stay exact.
        const double off = next() * length * 0.16;
        path.lineTo(x0 + (x1 - x0) * t + nx * off, y0 + (y1 - y0) * t + ny * off);
    }
    path.lineTo(x1, y1);
    graphics.stroke(path, Stroke::solid(7, 0x3FA9F5, 0.35 * alpha));
    graphics.stroke(path, Stroke::solid(3, 0xB8E4FF, 0.8 * alpha));
    graphics.stroke(path, Stroke::solid(1.2, 0xFFFFFF, alpha));
}

void Lightning::bloom(platform::Shape& shape, double cx, double cy, double rx, double ry, double alpha)
{
    auto& g = shape.graphics();
    g.clear();
    shape.setX(cx);
    shape.setY(cy);
    shape.setScaleX(rx / ry);
    shape.setScaleY(1);
    // The clear above has already run, so a zero alpha wipes the previous bloom.
    if (alpha <= 0)
        return;
    g.fill(platform::Path().circle(0, 0, ry),
        platform::Paint::radial(0, 0, ry,
            { platform::GradientStop { 0, 0xFFFFFF, alpha }, platform::GradientStop { 0.6, 0xFFFFFF, alpha },
                platform::GradientStop { 0.8, 0xFFFFFF, alpha * 0.35 }, platform::GradientStop { 1, 0xFFFFFF, 0 } }));
}

} // namespace zorvath::art
