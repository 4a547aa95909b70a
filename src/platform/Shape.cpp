/*
 * Draws a shape's items through cairo, bounds the pixels they may cover and tells whether a point
 * hits them. Painting and hit testing share the path and stroke-style helpers, so a change to
 * those alters both. The painted area is instead worked out from each path's bounds, and must be
 * kept in step with how strokes are drawn.
 */
#include "platform/Shape.h"

#include "platform/Painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Length of a Bézier handle, as a fraction of the radius, that makes one cubic follow a quarter
// circle closely: a radius of 100 gets handles about 55.2 long.
constexpr double ELLIPSE_KAPPA = 0.5522847498307936;

// Replaces the context's current path. Cairo transforms each point by the matrix in force now, so
// the caller must set the matrix first. px and py follow the pen for the quadratic case, which
// needs its starting point.
void buildPath(cairo_t* cr, const Path& path)
{
    cairo_new_path(cr);
    double px = 0;
    double py = 0;
    for (const Path::Segment& s : path.segments()) {
        switch (s.op) {
        case Path::Op::moveTo:
            cairo_move_to(cr, s.v[0], s.v[1]);
            px = s.v[0], py = s.v[1];
            break;
        case Path::Op::lineTo:
            cairo_line_to(cr, s.v[0], s.v[1]);
            px = s.v[0], py = s.v[1];
            break;
        case Path::Op::quadTo:
            // Cairo has no quadratic curve; the equal cubic has its handles two thirds of the way
            // from each end to the control point. From (0,0) by (3,3) to (6,0), they are (2,2) and
            // (4,2).
            cairo_curve_to(cr, px + 2.0 / 3.0 * (s.v[0] - px), py + 2.0 / 3.0 * (s.v[1] - py),
                s.v[2] + 2.0 / 3.0 * (s.v[0] - s.v[2]), s.v[3] + 2.0 / 3.0 * (s.v[1] - s.v[3]), s.v[2], s.v[3]);
            px = s.v[2], py = s.v[3];
            break;
        case Path::Op::cubicTo:
            cairo_curve_to(cr, s.v[0], s.v[1], s.v[2], s.v[3], s.v[4], s.v[5]);
            px = s.v[4], py = s.v[5];
            break;
        case Path::Op::close:
            cairo_close_path(cr);
            break;
        case Path::Op::rect:
            cairo_rectangle(cr, s.v[0], s.v[1], s.v[2], s.v[3]);
            break;
        case Path::Op::ellipse: {
            const double cx = s.v[0];
            const double cy = s.v[1];
            const double rx = s.v[2];
            const double ry = s.v[3];
            const double kx = rx * ELLIPSE_KAPPA;
            const double ky = ry * ELLIPSE_KAPPA;
            cairo_new_sub_path(cr);
            // Starts at the rightmost point and joins four quarter arcs, passing through cy + ry
            // first.
            cairo_move_to(cr, cx + rx, cy);
            cairo_curve_to(cr, cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
            cairo_curve_to(cr, cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
            cairo_curve_to(cr, cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
            cairo_curve_to(cr, cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
            cairo_close_path(cr);
            break;
        }
        }
    }
}

cairo_line_cap_t capOf(LineCap cap)
{
    switch (cap) {
    case LineCap::none:
        return CAIRO_LINE_CAP_BUTT;
    case LineCap::round:
        return CAIRO_LINE_CAP_ROUND;
    case LineCap::square:
        return CAIRO_LINE_CAP_SQUARE;
    }
    return CAIRO_LINE_CAP_ROUND;
}

cairo_line_join_t joinOf(LineJoin join)
{
    switch (join) {
    case LineJoin::miter:
        return CAIRO_LINE_JOIN_MITER;
    case LineJoin::round:
        return CAIRO_LINE_JOIN_ROUND;
    case LineJoin::bevel:
        return CAIRO_LINE_JOIN_BEVEL;
    }
    return CAIRO_LINE_JOIN_ROUND;
}

// Leaves the width out, because painting and hit testing choose it differently.
void setStrokeStyle(cairo_t* cr, const Stroke& stroke)
{
    cairo_set_line_cap(cr, capOf(stroke.cap));
    cairo_set_line_join(cr, joinOf(stroke.join));
    cairo_set_miter_limit(cr, stroke.miterLimit);
}

} // namespace

void Shape::paintContent(Painter& painter) const
{
    cairo_t* cr = painter.cairo();
    for (const Graphics::Item& item : graphics_.items()) {
        // Needed for each item, since the stroke of the one before may have left the identity
        // matrix set.
        painter.useObjectMatrix();
        buildPath(cr, item.path);
        if (item.fill) {
            painter.setSource(*item.fill);
            // Filling normally consumes the path; it is preserved when the stroke still needs it.
            if (item.stroke)
                cairo_fill_preserve(cr);
            else
                cairo_fill(cr);
        }
        if (item.stroke) {
            painter.setSource(item.stroke->paint);
            setStrokeStyle(cr, *item.stroke);
            // A width of 0 is the thinnest line there is: one pixel whatever the scale.
            if (!item.stroke->scaled || item.stroke->width <= 0) {
                // The path is already held in device space, so this changes only the pen. At scale
                // 2, an unscaled width of 3 stays 3 pixels, while a scaled one becomes 6.
                cairo_identity_matrix(cr);
                cairo_set_line_width(cr, item.stroke->width <= 0 ? 1.0 : item.stroke->width);
            } else {
                cairo_set_line_width(cr, item.stroke->width);
            }
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
    }
}

std::optional<Rect> Shape::paintedArea(const Matrix& toDevice) const
{
    // A scaled stroke's width grows at most by the matrix's largest stretch.
    const Matrix& m = toDevice;
    // This root of the summed squares is never below the true largest stretch, but may exceed it:
    // the identity gives about 1.41, not 1. The area may thus be too large, which is harmless, but
    // not too small.
    const double stretch = std::sqrt(m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d);
    Rect area;
    for (const Graphics::Item& item : graphics_.items()) {
        if (item.path.empty())
            continue;
        Rect box = m.mapRect(item.path.bounds());
        if (item.stroke) {
            const Stroke& stroke = *item.stroke;
            // How far past the outline a join or a cap can reach, in half widths.
            double reach = stroke.join == LineJoin::miter ? std::max(1.0, stroke.miterLimit) : 1.0;
            // The corner of a square cap lies half a width along and half a width aside, hence the
            // square root of 2.
            if (stroke.cap == LineCap::square)
                reach = std::max(reach, M_SQRT2);
            // A scaled width of 4 under a uniform scale of 2 gives 2 * 2.83, about 5.66; an
            // unscaled width of 0 gives 0.5.
            const double half
                = !stroke.scaled || stroke.width <= 0 ? std::max(stroke.width, 1.0) / 2 : stroke.width / 2 * stretch;
            const double out = half * reach;
            box = Rect { box.x - out, box.y - out, box.width + 2 * out, box.height + 2 * out };
        }
        area = area.united(box);
    }
    return area;
}

bool Shape::hitsContent(double x, double y) const
{
    if (graphics_.empty() || !graphics_.bounds().contains(x, y))
        return false;
    // The in-fill and in-stroke tests use the path's geometry alone, so one pixel is enough to get
    // a context.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    bool hit = false;
    for (const Graphics::Item& item : graphics_.items()) {
        buildPath(cr, item.path);
        if (item.fill && cairo_in_fill(cr, x, y))
            hit = true;
        if (!hit && item.stroke) {
            setStrokeStyle(cr, *item.stroke);
            // A width of 0 is tested as one unit, so that the thinnest line can still be hit.
            cairo_set_line_width(cr, item.stroke->width > 0 ? item.stroke->width : 1.0);
            hit = cairo_in_stroke(cr, x, y);
        }
        if (hit)
            break;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return hit;
}

} // namespace platform
