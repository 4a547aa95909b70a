#pragma once

#include "platform/Graphics.h"
#include "platform/Path.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

// Small drawing helpers shared by the machine, pitch, ball and button art.
namespace zorvath::art::drawing {

using Point = std::pair<double, double>;

// A closed outline through the points.
inline platform::Path polygon(std::initializer_list<Point> points)
{
    platform::Path path;
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first)
            path.moveTo(x, y);
        else
            path.lineTo(x, y);
        first = false;
    }
    return path.close();
}

// An ellipse wound against the platform's own ellipses, so that inside another filled piece of
// the same path it cuts a hole (fills use the non-zero rule).
inline platform::Path& holeEllipse(platform::Path& path, double cx, double cy, double rx, double ry)
{
    constexpr double k = 0.5522847498307936;
    path.moveTo(cx + rx, cy);
    path.cubicTo(cx + rx, cy - ry * k, cx + rx * k, cy - ry, cx, cy - ry);
    path.cubicTo(cx - rx * k, cy - ry, cx - rx, cy - ry * k, cx - rx, cy);
    path.cubicTo(cx - rx, cy + ry * k, cx - rx * k, cy + ry, cx, cy + ry);
    path.cubicTo(cx + rx * k, cy + ry, cx + rx, cy + ry * k, cx + rx, cy);
    return path.close();
}

// A soft glow: the colour at `alpha` in the centre, fading to nothing at radius `r`.
inline void glow(platform::Graphics& g, double cx, double cy, double r, std::uint32_t rgb, double alpha)
{
    g.fill(platform::Path().circle(cx, cy, r),
        platform::Paint::radial(cx, cy, r, { { 0, rgb, alpha }, { 0.35, rgb, alpha * 0.55 }, { 1, rgb, 0 } }));
}

// A radial gradient whose light comes from (fx, fy) inside a circle of radius r about (cx, cy).
inline platform::Paint litSphere(
    double cx, double cy, double r, double fx, double fy, std::initializer_list<platform::GradientStop> stops)
{
    platform::Paint paint = platform::Paint::radial(cx, cy, r, stops);
    paint.x1 = fx;
    paint.y1 = fy;
    return paint;
}

inline platform::Paint vertical(double y0, double y1, std::initializer_list<platform::GradientStop> stops)
{
    return platform::Paint::linear(0, y0, 0, y1, stops);
}

inline platform::Paint horizontal(double x0, double x1, std::initializer_list<platform::GradientStop> stops)
{
    return platform::Paint::linear(x0, 0, x1, 0, stops);
}

} // namespace zorvath::art::drawing
