#pragma once

#include "platform/Path.h"
#include "platform/Rect.h"
#include "platform/Revision.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

struct GradientStop {
    double ratio { 0 }; // 0 at the start of the gradient, 1 at its end
    std::uint32_t color { 0 }; // 0xRRGGBB
    double alpha { 1 };
};

// What a fill or a stroke is painted with: one colour, or a gradient in the shape's own space.
struct Paint {
    enum class Kind { solid, linear, radial };
    Kind kind { Kind::solid };
    std::uint32_t color { 0 };
    double alpha { 1 };
    std::vector<GradientStop> stops;
    // Linear: from (x0, y0) to (x1, y1). Radial: centre (x0, y0), radius r, focal point (x1, y1).
    double x0 { 0 };
    double y0 { 0 };
    double x1 { 0 };
    double y1 { 0 };
    double r { 0 };

    [[nodiscard]] static Paint solid(std::uint32_t rgb, double alpha = 1)
    {
        Paint paint;
        paint.color = rgb;
        paint.alpha = alpha;
        return paint;
    }
    [[nodiscard]] static Paint linear(double x0, double y0, double x1, double y1, std::vector<GradientStop> stops)
    {
        return Paint { Kind::linear, 0, 1, std::move(stops), x0, y0, x1, y1, 0 };
    }
    [[nodiscard]] static Paint radial(double cx, double cy, double r, std::vector<GradientStop> stops)
    {
        return Paint { Kind::radial, 0, 1, std::move(stops), cx, cy, cx, cy, r };
    }
};

enum class LineCap { none, round, square };
enum class LineJoin { miter, round, bevel };

struct Stroke {
    double width { 1 };
    Paint paint;
    LineCap cap { LineCap::round };
    LineJoin join { LineJoin::round };
    double miterLimit { 3 };
    // When false the width is in pixels whatever the transform (a hairline stays a hairline).
    bool scaled { true };

    [[nodiscard]] static Stroke solid(double width, std::uint32_t rgb, double alpha = 1)
    {
        Stroke stroke;
        stroke.width = width;
        stroke.paint = Paint::solid(rgb, alpha);
        return stroke;
    }
};

// A shape's retained drawing: outlines with their fills and strokes, drawn in order. The
// renderer and the bounds both read it, so bounds never come from the rasteriser.
class Graphics {
public:
    struct Item {
        Path path;
        std::optional<Paint> fill;
        std::optional<Stroke> stroke;
    };

    Graphics& fill(Path path, Paint paint) { return add(Item { std::move(path), std::move(paint), std::nullopt }); }
    Graphics& stroke(Path path, Stroke stroke)
    {
        return add(Item { std::move(path), std::nullopt, std::move(stroke) });
    }
    Graphics& fillAndStroke(Path path, Paint paint, Stroke stroke)
    {
        return add(Item { std::move(path), std::move(paint), std::move(stroke) });
    }
    Graphics& fillRect(double x, double y, double width, double height, std::uint32_t rgb, double alpha = 1)
    {
        return fill(Path().rect(x, y, width, height), Paint::solid(rgb, alpha));
    }
    Graphics& fillCircle(double cx, double cy, double r, std::uint32_t rgb, double alpha = 1)
    {
        return fill(Path().circle(cx, cy, r), Paint::solid(rgb, alpha));
    }
    Graphics& line(double x0, double y0, double x1, double y1, Stroke stroke)
    {
        return this->stroke(Path().moveTo(x0, y0).lineTo(x1, y1), std::move(stroke));
    }
    Graphics& add(Item item)
    {
        items_.push_back(std::move(item));
        revision_ = nextRevision();
        return *this;
    }
    Graphics& clear()
    {
        items_.clear();
        revision_ = nextRevision();
        return *this;
    }
    [[nodiscard]] std::uint64_t revision() const { return revision_; }

    [[nodiscard]] const std::vector<Item>& items() const { return items_; }
    [[nodiscard]] bool empty() const { return items_.empty(); }
    // Outlines, with half of each stroke's width added on every side.
    [[nodiscard]] Rect bounds() const;

private:
    std::vector<Item> items_;
    std::uint64_t revision_ { nextRevision() };
};

} // namespace platform
