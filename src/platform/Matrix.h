#pragma once

#include "platform/Rect.h"

#include <algorithm>
#include <cmath>

namespace platform {

// A 2D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a { 1 };
    double b { 0 };
    double c { 0 };
    double d { 1 };
    double tx { 0 };
    double ty { 0 };

    [[nodiscard]] static constexpr Matrix translation(double x, double y) { return Matrix { 1, 0, 0, 1, x, y }; }
    [[nodiscard]] static constexpr Matrix scaling(double sx, double sy) { return Matrix { sx, 0, 0, sy, 0, 0 }; }

    // This transform applied after `inner`.
    [[nodiscard]] constexpr Matrix concat(const Matrix& inner) const
    {
        return Matrix {
            a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx,
            b * inner.tx + d * inner.ty + ty,
        };
    }

    [[nodiscard]] constexpr double mapX(double x, double y) const { return a * x + c * y + tx; }
    [[nodiscard]] constexpr double mapY(double x, double y) const { return b * x + d * y + ty; }

    [[nodiscard]] Matrix inverted() const
    {
        const double det = a * d - b * c;
        if (det == 0)
            return Matrix { 0, 0, 0, 0, 0, 0 };
        return Matrix { d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det };
    }

    // Whether the transform can be undone: a singular or non-finite one flattens or loses
    // everything, and the rasteriser refuses it.
    [[nodiscard]] bool isInvertible() const
    {
        const double det = a * d - b * c;
        return std::isfinite(det) && det != 0 && std::isfinite(tx) && std::isfinite(ty);
    }

    [[nodiscard]] constexpr bool isTranslation() const { return a == 1 && b == 0 && c == 0 && d == 1; }

    // The axis-aligned box around `r` once mapped; an exact scale and translation for an unrotated matrix.
    [[nodiscard]] Rect mapRect(const Rect& r) const
    {
        if (b == 0 && c == 0) {
            const double x0 = a * r.x + tx;
            const double x1 = a * (r.x + r.width) + tx;
            const double y0 = d * r.y + ty;
            const double y1 = d * (r.y + r.height) + ty;
            return Rect { std::min(x0, x1), std::min(y0, y1), std::abs(a * r.width), std::abs(d * r.height) };
        }
        const double xs[4]
            = { mapX(r.x, r.y), mapX(r.right(), r.y), mapX(r.x, r.bottom()), mapX(r.right(), r.bottom()) };
        const double ys[4]
            = { mapY(r.x, r.y), mapY(r.right(), r.y), mapY(r.x, r.bottom()), mapY(r.right(), r.bottom()) };
        const double left = *std::min_element(xs, xs + 4);
        const double top = *std::min_element(ys, ys + 4);
        return Rect { left, top, *std::max_element(xs, xs + 4) - left, *std::max_element(ys, ys + 4) - top };
    }

    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace platform
