#pragma once

#include "platform/Rect.h"

#include <vector>

namespace platform {

// An outline made of straight and curved pieces, kept as given so that bounds are exact.
class Path {
public:
    enum class Op { moveTo, lineTo, quadTo, cubicTo, close, ellipse, rect };
    struct Segment {
        Op op;
        // moveTo/lineTo: (x, y); quadTo: control, end; cubicTo: two controls, end;
        // ellipse: centre and radii; rect: corner and size (each a closed piece of its own).
        double v[6] {};
    };

    Path& moveTo(double x, double y);
    Path& lineTo(double x, double y);
    Path& quadTo(double cx, double cy, double x, double y);
    Path& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    Path& close();
    Path& rect(double x, double y, double width, double height);
    Path& ellipse(double cx, double cy, double rx, double ry);
    Path& circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }
    // Corners rounded with radius `r` (quarter ellipses of cubic curves).
    Path& roundRect(double x, double y, double width, double height, double r);

    [[nodiscard]] const std::vector<Segment>& segments() const { return segments_; }
    [[nodiscard]] bool empty() const { return segments_.empty(); }
    // The exact box around every point of the outline, curve extremes included.
    [[nodiscard]] Rect bounds() const;

private:
    std::vector<Segment> segments_;
};

} // namespace platform
