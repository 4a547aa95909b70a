/*
 * Builds an outline segment by segment and works out the box around it. The builder methods append
 * to one list in call order, check nothing and return the path so that calls can be chained. The
 * box is found by walking that list while carrying the current point, because a segment holds its
 * controls and end but not its start. For curves, the places where x or y turns back are solved
 * for and evaluated, so a control point off the curve does not enlarge the box.
 */
#include "platform/Path.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

namespace {

// Starts inside out, so the first point sets all four sides and an extent without points is known
// by its minimum exceeding its maximum.
struct Extent {
    double minX { std::numeric_limits<double>::infinity() };
    double minY { std::numeric_limits<double>::infinity() };
    double maxX { -std::numeric_limits<double>::infinity() };
    double maxY { -std::numeric_limits<double>::infinity() };

    void add(double x, double y)
    {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
};

double quadAt(double p0, double p1, double p2, double t)
{
    const double u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

double cubicAt(double p0, double p1, double p2, double p3, double t)
{
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// Parameters in (0, 1) where the cubic's derivative along one axis is zero.
int cubicExtremes(double p0, double p1, double p2, double p3, double out[2])
{
    // The derivative divided by 3, as a * t^2 + b * t + c; the dropped factor does not move its
    // zeros.
    const double a = -p0 + 3 * p1 - 3 * p2 + p3;
    const double b = 2 * (p0 - 2 * p1 + p2);
    const double c = p1 - p0;
    int n = 0;
    auto keep = [&](double t) {
        // The ends are left out because the caller adds end points itself.
        if (t > 0 && t < 1)
            out[n++] = t;
    };
    // The derivative is then practically linear, and dividing by 2 * a below would fail. Values 0,
    // 1, 1, 0 give a = 0, b = -2, c = 1, so t = 0.5, where the curve reaches 0.75.
    if (std::abs(a) < 1e-12) {
        if (b != 0)
            keep(-c / b);
        return n;
    }
    const double disc = b * b - 4 * a * c;
    // Without real roots the curve never turns on this axis. A zero discriminant yields the same t
    // twice, which does no harm to an extent.
    if (disc < 0)
        return n;
    const double root = std::sqrt(disc);
    keep((-b + root) / (2 * a));
    keep((-b - root) / (2 * a));
    return n;
}

} // namespace

Path& Path::moveTo(double x, double y)
{
    segments_.push_back({ Op::moveTo, { x, y } });
    return *this;
}

Path& Path::lineTo(double x, double y)
{
    segments_.push_back({ Op::lineTo, { x, y } });
    return *this;
}

Path& Path::quadTo(double cx, double cy, double x, double y)
{
    segments_.push_back({ Op::quadTo, { cx, cy, x, y } });
    return *this;
}

Path& Path::cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y)
{
    segments_.push_back({ Op::cubicTo, { c1x, c1y, c2x, c2y, x, y } });
    return *this;
}

Path& Path::close()
{
    segments_.push_back({ Op::close, {} });
    return *this;
}

Path& Path::rect(double x, double y, double width, double height)
{
    segments_.push_back({ Op::rect, { x, y, width, height } });
    return *this;
}

Path& Path::ellipse(double cx, double cy, double rx, double ry)
{
    segments_.push_back({ Op::ellipse, { cx, cy, rx, ry } });
    return *this;
}

Path& Path::roundRect(double x, double y, double width, double height, double r)
{
    // At most half the shorter side, so neighbouring corners cannot overlap: a 10 by 4 rectangle
    // with r = 5 gets 2.
    r = std::min({ r, width / 2, height / 2 });
    // Control distance of a quarter circle drawn as one cubic curve.
    const double k = r * 0.5522847498307936;
    const double right = x + width;
    const double bottom = y + height;
    moveTo(x + r, y).lineTo(right - r, y);
    cubicTo(right - r + k, y, right, y + r - k, right, y + r);
    lineTo(right, bottom - r);
    cubicTo(right, bottom - r + k, right - r + k, bottom, right - r, bottom);
    lineTo(x + r, bottom);
    cubicTo(x + r - k, bottom, x, bottom - r + k, x, bottom - r);
    lineTo(x, y + r);
    cubicTo(x, y + r - k, x + r - k, y, x + r, y);
    return close();
}

Rect Path::bounds() const
{
    // A lone rectangle keeps its own width and height: right minus left is not always exact.
    if (segments_.size() == 1 && segments_[0].op == Op::rect) {
        const Segment& s = segments_[0];
        // A negative size extends left or up from the corner: x = 10 with width -4 becomes x = 6,
        // width 4.
        return Rect { std::min(s.v[0], s.v[0] + s.v[2]), std::min(s.v[1], s.v[1] + s.v[3]), std::abs(s.v[2]),
            std::abs(s.v[3]) };
    }
    Extent e;
    double px = 0;
    double py = 0;
    for (const Segment& s : segments_) {
        switch (s.op) {
        case Op::moveTo:
        case Op::lineTo:
            e.add(s.v[0], s.v[1]);
            px = s.v[0], py = s.v[1];
            break;
        case Op::quadTo: {
            e.add(s.v[2], s.v[3]);
            for (int axis = 0; axis < 2; ++axis) {
                const double p0 = axis == 0 ? px : py;
                const double p1 = s.v[axis];
                const double p2 = s.v[2 + axis];
                // The axis turns at t = (p0 - p1) / denom. Values 0, 10, 0 give -10 / -20 = 0.5,
                // where the curve is at 5, not at the control's 10. A zero denom means the axis
                // runs evenly and has no turn.
                const double denom = p0 - 2 * p1 + p2;
                if (denom != 0) {
                    const double t = (p0 - p1) / denom;
                    if (t > 0 && t < 1) {
                        e.add(quadAt(px, s.v[0], s.v[2], t), quadAt(py, s.v[1], s.v[3], t));
                    }
                }
            }
            px = s.v[2], py = s.v[3];
            break;
        }
        case Op::cubicTo: {
            e.add(s.v[4], s.v[5]);
            for (int axis = 0; axis < 2; ++axis) {
                double ts[2];
                const double p0 = axis == 0 ? px : py;
                const int n = cubicExtremes(p0, s.v[axis], s.v[2 + axis], s.v[4 + axis], ts);
                for (int i = 0; i < n; ++i)
                    e.add(cubicAt(px, s.v[0], s.v[2], s.v[4], ts[i]), cubicAt(py, s.v[1], s.v[3], s.v[5], ts[i]));
            }
            px = s.v[4], py = s.v[5];
            break;
        }
        case Op::close:
            break;
        case Op::rect:
            e.add(s.v[0], s.v[1]);
            // Opposite corners are enough, whatever the signs of the size, since the extent sorts
            // them.
            e.add(s.v[0] + s.v[2], s.v[1] + s.v[3]);
            break;
        case Op::ellipse:
            e.add(s.v[0] - std::abs(s.v[2]), s.v[1] - std::abs(s.v[3]));
            e.add(s.v[0] + std::abs(s.v[2]), s.v[1] + std::abs(s.v[3]));
            break;
        }
    }
    // No segment added a point, as in an empty path; subtracting the infinities would give a width
    // of minus infinity.
    if (e.minX > e.maxX)
        return {};
    return Rect { e.minX, e.minY, e.maxX - e.minX, e.maxY - e.minY };
}

} // namespace platform
