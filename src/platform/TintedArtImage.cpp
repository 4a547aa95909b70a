/*
 * Draws art as a single colour through a cached coverage mask. imageArea decides whether a mask
 * can serve the current matrix and where it lands; mask renders it or reuses the last one;
 * paintContent pours the colour through it. When imageArea gives nothing, the art itself is drawn.
 * paintedArea makes the same choice, so the area it reports matches what is painted.
 */
#include "platform/TintedArtImage.h"

#include "platform/Painter.h"
#include "platform/Revision.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Room for the smoothing of edges that only graze a pixel.
constexpr double MARGIN = 1;
// Images larger than this either way are not made.
constexpr double LARGEST_PIXELS = 16384;

// Rectangles that do not meet give a zero width or height, which imageArea turns down.
Rect common(const Rect& a, const Rect& b)
{
    const double left = std::max(a.x, b.x);
    const double top = std::max(a.y, b.y);
    const double right = std::min(a.right(), b.right());
    const double bottom = std::min(a.bottom(), b.bottom());
    return Rect { left, top, std::max(0.0, right - left), std::max(0.0, bottom - top) };
}

// The image's pixels about the registration point at the scale `a`, `d`.
Rect imageAbout(const Rect& bounds, double a, double d)
{
    // Rounded outwards to whole pixels: x 0.3 and width 10 at scale 2 span 0.6 to 20.6, so the
    // image runs from -1 to 22.
    const double left = std::floor(bounds.x * a) - MARGIN;
    const double top = std::floor(bounds.y * d) - MARGIN;
    const double right = std::ceil(bounds.right() * a) + MARGIN;
    const double bottom = std::ceil(bounds.bottom() * d) + MARGIN;
    return Rect { left, top, right - left, bottom - top };
}

} // namespace

TintedArtImage::TintedArtImage(std::unique_ptr<DisplayObject> art, std::uint32_t rgb, const std::optional<Rect>& within)
    : art_(std::move(art))
    , rgb_(rgb)
    , bounds_(within ? common(art_->getBounds(), *within) : art_->getBounds())
    , revision_(nextRevision())
{ }

TintedArtImage::~TintedArtImage()
{
    if (mask_ != nullptr)
        cairo_surface_destroy(mask_);
}

std::optional<Rect> TintedArtImage::imageArea(const Matrix& toDevice) const
{
    // The mask is only ever scaled, so rotated, skewed and mirrored matrices are refused. The
    // negated comparisons also refuse a scale that is not a number.
    if (toDevice.b != 0 || toDevice.c != 0 || !(toDevice.a > 0) || !(toDevice.d > 0) || bounds_.width <= 0
        || bounds_.height <= 0)
        return std::nullopt;
    const Rect about = imageAbout(bounds_, toDevice.a, toDevice.d);
    if (!(about.width <= LARGEST_PIXELS && about.height <= LARGEST_PIXELS))
        return std::nullopt;
    // The position is rounded apart from the scale, so the mask lands on whole pixels and one mask
    // serves every position: tx 10.4 with about.x -1 gives 9.
    const double left = std::round(toDevice.tx) + about.x;
    const double top = std::round(toDevice.ty) + about.y;
    if (!(std::abs(left) < LARGEST_PIXELS * 4 && std::abs(top) < LARGEST_PIXELS * 4))
        return std::nullopt;
    return Rect { left, top, about.width, about.height };
}

// The surface stays owned by this object and lasts only until a call with another scale or quality
// replaces it.
cairo_surface_t* TintedArtImage::mask(double a, double d, RenderQuality quality) const
{
    if (mask_ != nullptr && maskA_ == a && maskD_ == d && maskQuality_ == quality)
        return mask_;
    if (mask_ != nullptr)
        cairo_surface_destroy(mask_);
    const Rect about = imageAbout(bounds_, a, d);
    // Holds coverage alone, so a change of colour needs no new mask.
    mask_ = cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(about.width), static_cast<int>(about.height));
    maskA_ = a;
    maskD_ = d;
    maskQuality_ = quality;
    {
        Painter painter(mask_, quality);
        // Moves the image's top left corner to pixel 0, 0: with about.x at -1, the registration
        // point falls on column 1.
        painter.drawContent(*art_, Matrix { a, 0, 0, d, -about.x, -about.y }, ColorTransform {});
    }
    cairo_surface_flush(mask_);
    return mask_;
}

void TintedArtImage::paintContent(Painter& painter) const
{
    const std::optional<Rect> area = imageArea(painter.matrix());
    if (!area) {
        painter.drawContent(*art_, painter.matrix(), painter.colorTransform());
        return;
    }
    const ColorTransform& ct = painter.colorTransform();
    auto channel = [this](int shift, double multiplier, double offset) {
        // For a channel of 128, multiplier 0.5 and offset 10 give 74, passed to cairo as about
        // 0.29.
        return ColorTransform::clampChannel(static_cast<double>((rgb_ >> shift) & 0xFF) * multiplier + offset) / 255;
    };
    cairo_t* cr = painter.cairo();
    cairo_save(cr);
    // The area is already in device pixels, so the current matrix must not apply to it again.
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, channel(16, ct.redMultiplier, ct.redOffset),
        channel(8, ct.greenMultiplier, ct.greenOffset), channel(0, ct.blueMultiplier, ct.blueOffset),
        ColorTransform::clampChannel(255 * ct.alphaMultiplier) / 255);
    cairo_mask_surface(cr, mask(painter.matrix().a, painter.matrix().d, painter.quality()), area->x, area->y);
    cairo_restore(cr);
}

std::optional<Rect> TintedArtImage::paintedArea(const Matrix& toDevice) const
{
    if (const std::optional<Rect> area = imageArea(toDevice))
        return area;
    // Drawn directly, the art is not cut to `within`, so its full bounds count here, not bounds_.
    return toDevice.mapRect(art_->getBounds());
}

} // namespace platform
