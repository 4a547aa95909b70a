/*
 * Draws a tree of display objects onto a Cairo surface in one of two ways. `drawContent` walks the
 * tree and paints as it goes, while `collect` flattens it into layers that `paintLayer` paints
 * singly. Both take a parent before its children, combine matrices and colour transforms on the
 * way down, and leave out children that are hidden or wholly transparent. An object's
 * `paintContent` receives the painter, whose drawing methods rely on the `matrix_` and `ct_` set
 * just before.
 */
#include "platform/Painter.h"

#include "platform/BitmapData.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Graphics.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

bool invisibleUnder(const ColorTransform& ct)
{
    // Both parts count: a multiplier of 0 with an offset of 255 is still opaque.
    return ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0;
}

bool onlyAlpha(const ColorTransform& ct)
{
    return ct.redMultiplier == 1 && ct.greenMultiplier == 1 && ct.blueMultiplier == 1 && ct.redOffset == 0
        && ct.greenOffset == 0 && ct.blueOffset == 0 && ct.alphaOffset == 0;
}

} // namespace

Painter::Painter(cairo_surface_t* target, RenderQuality quality)
    : target_(target)
    , cr_(nullptr)
    , quality_(quality)
{
    cr_ = createContext();
}

Painter::~Painter()
{
    // Only the context is released here; the painter does not destroy the surface.
    cairo_destroy(cr_);
}

cairo_t* Painter::createContext() const
{
    cairo_t* cr = cairo_create(target_);
    cairo_set_antialias(cr, antialiasFor(quality_));
    // A new Cairo context starts without a clip, so the painter's own is applied again each time
    // one is made.
    if (clip_) {
        cairo_rectangle(cr, clip_->x, clip_->y, clip_->width, clip_->height);
        cairo_clip(cr);
    }
    return cr;
}

void Painter::clipTo(const Rect& area)
{
    clip_ = area;
    // Within one context Cairo can only narrow its clip. A fresh context lets the new area replace
    // the old one, even when it is larger.
    cairo_destroy(cr_);
    cr_ = createContext();
}

// Gives a bound in target pixels that may be too large: empty when nothing is drawn, and the whole
// of `within` when the object cannot tell its area.
Rect Painter::paintedArea(const Layer& layer, const Rect& within)
{
    if (layer.own == 0 && layer.data == 0)
        return {};
    // An object whose matrix cannot be inverted is not drawn.
    if (!layer.matrix.isInvertible())
        return {};
    const std::optional<Rect> area = layer.object->paintedArea(layer.matrix);
    if (!area)
        return within;
    if (area->isEmpty())
        return {};
    // A pixel the outline only grazes is still touched by smoothing and rounding.
    const double left = std::floor(area->x) - 1;
    // With the margin, an outline from 10.2 to 20.5 covers 9 to 22.
    const double top = std::floor(area->y) - 1;
    const double right = std::ceil(area->right()) + 1;
    const double bottom = std::ceil(area->bottom()) + 1;
    // Infinite or NaN edges cannot be clipped sensibly, so the whole area is assumed.
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) || !std::isfinite(bottom))
        return within;
    const double x0 = std::max(left, within.x);
    const double y0 = std::max(top, within.y);
    const double x1 = std::min(right, within.right());
    const double y1 = std::min(bottom, within.bottom());
    if (x1 <= x0 || y1 <= y0)
        return {};
    return Rect { x0, y0, x1 - x0, y1 - y0 };
}

bool Painter::drawsPerPixel(const Layer& layer)
{
    return layer.object->drawsPerPixel(layer.matrix);
}

void Painter::paintOwn(const DisplayObject& object)
{
    // Cairo refuses a singular matrix by putting the context in an error state in which it
    // draws nothing more, so such an object is skipped; a context that failed anyway is
    // replaced, so the objects after it still draw.
    if (!matrix_.isInvertible())
        return;
    object.paintContent(*this);
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr_);
        cr_ = createContext();
    }
}

// `m` and `ct` are the complete values for this object: its own matrix, alpha and visibility are
// not looked at here. The previous state is put back at the end, so siblings start again from
// their parent's values.
void Painter::drawContent(const DisplayObject& object, const Matrix& m, const ColorTransform& ct)
{
    const Matrix savedMatrix = matrix_;
    const ColorTransform savedCt = ct_;
    matrix_ = m;
    ct_ = ct;
    object.prepare();
    paintOwn(object);
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (int i = 0; i < container->numChildren(); ++i)
            drawChild(*container->getChildAt(i));
    }
    matrix_ = savedMatrix;
    ct_ = savedCt;
}

void Painter::collect(const DisplayObject& root, std::vector<Layer>& layers)
{
    layers.clear();
    // The root starts from the identity, so its own matrix, alpha and visibility have no effect on
    // the layers.
    visit(root, Matrix {}, ColorTransform {}, layers);
}

void Painter::paintLayer(const Layer& layer)
{
    // The layer holds a plain pointer, so its object must still exist. Unlike `drawContent`, this
    // leaves `matrix_` and `ct_` set and does not descend to children, which have layers of their
    // own.
    matrix_ = layer.matrix;
    ct_ = layer.colorTransform;
    paintOwn(*layer.object);
}

void Painter::visit(const DisplayObject& object, const Matrix& m, const ColorTransform& ct, std::vector<Layer>& layers)
{
    object.prepare();
    const ContentRevision revision = object.contentRevision();
    // Recorded even if the object has no content or a singular matrix; `paintedArea` returns an
    // empty area for those.
    layers.push_back(Layer { &object, object.serial(), m, ct, revision.own, revision.data });
    const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
    if (container == nullptr)
        return;
    for (int i = 0; i < container->numChildren(); ++i) {
        const DisplayObject& child = *container->getChildAt(i);
        if (!child.visible())
            continue;
        // Posing may move the child (a text field sizing itself), so it comes before the matrix.
        child.prepare();
        ColorTransform own = child.colorTransform();
        // The object's alpha joins its colour transform: a multiplier of 0.8 with an alpha of 0.5
        // gives 0.4.
        own.alphaMultiplier *= child.alpha();
        const ColorTransform childCt = ct.concat(own);
        // Drops the child's whole subtree, not just its own layer.
        if (invisibleUnder(childCt))
            continue;
        visit(child, m.concat(child.matrix()), childCt, layers);
    }
}

// Applies the same tests and the same order as `visit`. The two must stay in step, or direct
// drawing and layers would show different pictures.
void Painter::drawChild(const DisplayObject& child)
{
    if (!child.visible())
        return;
    child.prepare();
    ColorTransform own = child.colorTransform();
    own.alphaMultiplier *= child.alpha();
    const ColorTransform ct = ct_.concat(own);
    if (invisibleUnder(ct))
        return;
    drawContent(child, matrix_.concat(child.matrix()), ct);
}

void Painter::useObjectMatrix() const
{
    const cairo_matrix_t m = toCairo(matrix_);
    cairo_set_matrix(cr_, &m);
}

void Painter::setSource(const Paint& paint) const
{
    auto channel = [](std::uint32_t rgb, int shift) { return static_cast<double>((rgb >> shift) & 0xFF); };
    auto apply = [&](std::uint32_t rgb, double alpha, double out[4]) {
        // The transform works on the 0 to 255 scale, and Cairo wants 0 to 1. A red of 128 with
        // multiplier 0.5 and offset 10 gives 74, passed on as about 0.29.
        out[0] = ColorTransform::clampChannel(channel(rgb, 16) * ct_.redMultiplier + ct_.redOffset) / 255.0;
        out[1] = ColorTransform::clampChannel(channel(rgb, 8) * ct_.greenMultiplier + ct_.greenOffset) / 255.0;
        out[2] = ColorTransform::clampChannel(channel(rgb, 0) * ct_.blueMultiplier + ct_.blueOffset) / 255.0;
        out[3] = ColorTransform::clampChannel(alpha * 255.0 * ct_.alphaMultiplier + ct_.alphaOffset) / 255.0;
    };
    double c[4];
    if (paint.kind == Paint::Kind::solid) {
        apply(paint.color, paint.alpha, c);
        cairo_set_source_rgba(cr_, c[0], c[1], c[2], c[3]);
        return;
    }
    // The radial gradient runs from a point at (x1, y1) to the circle of radius r around (x0, y0).
    cairo_pattern_t* pattern = paint.kind == Paint::Kind::linear
        ? cairo_pattern_create_linear(paint.x0, paint.y0, paint.x1, paint.y1)
        : cairo_pattern_create_radial(paint.x1, paint.y1, 0, paint.x0, paint.y0, paint.r);
    for (const GradientStop& stop : paint.stops) {
        // Each stop is transformed by itself, and Cairo blends between the results.
        apply(stop.color, stop.alpha, c);
        cairo_pattern_add_color_stop_rgba(pattern, stop.ratio, c[0], c[1], c[2], c[3]);
    }
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(cr_, pattern);
    // The context holds its own reference to the pattern, so this drops only the local one.
    cairo_pattern_destroy(pattern);
}

void Painter::paintImage(const BitmapData& image, double x, double y, bool smoothing, bool snap) const
{
    Matrix m = matrix_.concat(Matrix::translation(x, y));
    // Snapping applies to pure translations alone: 10.4 becomes 10, which lets `paintImageThrough`
    // treat the image as lying on whole pixels.
    if (snap && m.isTranslation()) {
        m.tx = std::round(m.tx);
        m.ty = std::round(m.ty);
    }
    paintImageThrough(image, m, smoothing);
}

void Painter::paintImageOnPixels(const BitmapData& image, int x, int y) const
{
    // Ignores `matrix_`, but the current colour transform still applies.
    paintImageThrough(image, Matrix::translation(x, y), false);
}

void Painter::paintImageThrough(const BitmapData& image, const Matrix& m, bool smoothing) const
{
    const bool translation = m.isTranslation();
    const cairo_matrix_t cm = toCairo(m);
    // Must come before the source is set: Cairo fixes a pattern to the matrix in force at that
    // moment.
    cairo_set_matrix(cr_, &cm);

    cairo_surface_t* surface = image.cairoSurface();
    double alpha = ct_.alphaMultiplier;
    if (!onlyAlpha(ct_)) {
        surface = image.tinted(ct_);
        // The tint was given the whole transform, alpha included, so applying alpha again would
        // fade the image twice.
        alpha = 1;
    }
    cairo_set_source_surface(cr_, surface, 0, 0);
    // On whole pixels each image pixel meets exactly one target pixel, so the cheapest filter
    // loses nothing.
    const bool wholePixels = translation && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
    cairo_pattern_set_filter(cairo_get_source(cr_),
        wholePixels ? CAIRO_FILTER_FAST : (smoothing ? filterFor(quality_) : CAIRO_FILTER_NEAREST));
    cairo_rectangle(cr_, 0, 0, image.width(), image.height());
    if (alpha >= 1) {
        // An opaque image on whole pixels replaces what lies beneath: a plain copy.
        const cairo_operator_t op = cairo_get_operator(cr_);
        if (wholePixels && image.isOpaque())
            cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
        cairo_fill(cr_);
        cairo_set_operator(cr_, op);
    } else {
        // Saved and restored, not reset: the painter's own clip stays.
        cairo_save(cr_);
        // Keeps the paint inside the image's rectangle, since painting with alpha otherwise
        // reaches the whole clip.
        cairo_clip(cr_);
        cairo_paint_with_alpha(cr_, alpha);
        cairo_restore(cr_);
    }
}

cairo_antialias_t Painter::antialiasFor(RenderQuality quality)
{
    switch (quality) {
    case RenderQuality::low:
        return CAIRO_ANTIALIAS_NONE;
    case RenderQuality::medium:
        return CAIRO_ANTIALIAS_FAST;
    case RenderQuality::high:
        return CAIRO_ANTIALIAS_GOOD;
    case RenderQuality::best:
        return CAIRO_ANTIALIAS_BEST;
    }
    // Reached only by a value outside the enumeration.
    return CAIRO_ANTIALIAS_DEFAULT;
}

cairo_filter_t Painter::filterFor(RenderQuality quality)
{
    switch (quality) {
    case RenderQuality::low:
        // Even an image that asks for smoothing gets the fast filter at low quality.
        return CAIRO_FILTER_FAST;
    case RenderQuality::medium:
        return CAIRO_FILTER_BILINEAR;
    case RenderQuality::high:
        return CAIRO_FILTER_GOOD;
    case RenderQuality::best:
        return CAIRO_FILTER_BEST;
    }
    return CAIRO_FILTER_GOOD;
}

} // namespace platform
