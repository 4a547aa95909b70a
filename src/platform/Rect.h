#pragma once

#include <algorithm>

namespace platform {

// An axis-aligned rectangle in doubles; width and height 0 is the empty rectangle.
struct Rect {
    double x { 0 };
    double y { 0 };
    double width { 0 };
    double height { 0 };

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr bool isEmpty() const { return width <= 0 && height <= 0; }
    [[nodiscard]] constexpr bool contains(double px, double py) const
    {
        return px >= x && px < x + width && py >= y && py < y + height;
    }

    // The smallest rectangle holding both; an empty one adds nothing.
    [[nodiscard]] Rect united(const Rect& other) const
    {
        if (other.isEmpty())
            return *this;
        if (isEmpty())
            return other;
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return Rect { left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top };
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace platform
