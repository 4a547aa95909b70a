/*
 * Holds an image as a Cairo ARGB32 surface of premultiplied pixels, and converts to and from plain
 * ARGB for single pixels, fills and colour matrices. The methods that change pixels end in
 * markChanged(), which tells Cairo and gives the image a new version. The opacity flag, the tinted
 * copy and the change history are all checked against that version, so a write that skips
 * markChanged() leaves them stale.
 */
#include "platform/BitmapData.h"

#include "platform/DisplayObject.h"
#include "platform/Error.h"
#include "platform/Painter.h"
#include "platform/Revision.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace platform {

namespace {

constexpr int MAX_SIDE = 32767;

// Scales each colour by alpha, adding 127 before the division to round to nearest: alpha 128 and
// red 200 give (25600 + 127) / 255 = 100.
std::uint32_t premultiply(std::uint32_t argb)
{
    const std::uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

// Reverses premultiply() up to rounding: 100 at alpha 128 gives (25500 + 64) / 128 = 199, not the
// 200 it came from. Alpha 0 has no colour left and gives 0; the cap at 255 covers a channel larger
// than its alpha.
std::uint32_t unpremultiply(std::uint32_t p)
{
    const std::uint32_t a = p >> 24;
    if (a == 255)
        return p;
    if (a == 0)
        return 0;
    auto div = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
}

// A colour transform applied to premultiplied pixels, one channel at a time: each channel of the
// result depends only on that channel and the pixel's alpha, so for large images it is looked up
// in tables made once per transform (the last one made is kept for the next image).
class PixelTint {
public:
    // Fills a table of 65536 entries per channel, indexed by alpha * 256 + premultiplied value, so
    // that tinting a pixel is only lookups. Each entry undoes the premultiplying, applies the
    // transform and premultiplies again with the transformed alpha.
    explicit PixelTint(const ColorTransform& ct)
        : ct_(ct)
    {
        // Of each alpha and premultiplied channel value, the channel's own value.
        static const std::vector<std::uint8_t> plain = [] {
            std::vector<std::uint8_t> values(65536);
            for (std::uint32_t a = 0; a < 256; ++a) {
                for (std::uint32_t c = 0; c < 256; ++c)
                    values[a * 256 + c] = static_cast<std::uint8_t>(unpremultiply((a << 24) | c) & 0xFF);
            }
            return values;
        }();
        for (std::uint32_t a = 0; a < 256; ++a)
            alpha_[a] = ct.transformArgb(a << 24) >> 24;
        // Channel 0 is red at shift 16, 1 is green at 8 and 2 is blue at 0; operator() reads the
        // tables in the same order.
        for (int channel = 0; channel < 3; ++channel) {
            // Of each plain value, the transformed one.
            const int shift = 16 - 8 * channel;
            std::uint32_t tinted[256];
            for (std::uint32_t c = 0; c < 256; ++c)
                tinted[c] = (ct.transformArgb(c << shift) >> shift) & 0xFF;
            for (std::uint32_t a = 0; a < 256; ++a) {
                for (std::uint32_t c = 0; c < 256; ++c) {
                    const std::uint32_t out = premultiply((alpha_[a] << 24) | tinted[plain[a * 256 + c]]) & 0xFF;
                    tables_[channel][a * 256 + c] = static_cast<std::uint8_t>(out);
                }
            }
        }
    }

    [[nodiscard]] const ColorTransform& transform() const { return ct_; }

    [[nodiscard]] std::uint32_t operator()(std::uint32_t p) const
    {
        const std::uint32_t a = p >> 24;
        const std::uint32_t row = a * 256;
        return (alpha_[a] << 24) | (std::uint32_t { tables_[0][row + ((p >> 16) & 0xFF)] } << 16)
            | (std::uint32_t { tables_[1][row + ((p >> 8) & 0xFF)] } << 8) | tables_[2][row + (p & 0xFF)];
    }

private:
    ColorTransform ct_;
    std::uint32_t alpha_[256] {};
    std::vector<std::uint8_t> tables_[3] { std::vector<std::uint8_t>(65536), std::vector<std::uint8_t>(65536),
        std::vector<std::uint8_t>(65536) };
};

// Below this many pixels an image is tinted pixel by pixel: making the tables costs about as much.
constexpr std::int64_t TABLE_TINT_PIXELS = 256 * 256;

struct Context {
    cairo_t* cr;
    explicit Context(cairo_surface_t* surface)
        : cr(cairo_create(surface))
    { }
    ~Context() { cairo_destroy(cr); }
};

} // namespace

BitmapData::BitmapData(int width, int height, std::uint32_t fill)
    : width_(width)
    , height_(height)
    , version_(nextRevision())
    , historyStart_(version_)
{
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE)
        throw Error("cannot make an image of " + std::to_string(width) + " x " + std::to_string(height) + " pixels");
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // The destructor does not run when the constructor throws, so the failed surface is destroyed
    // here, after its status text has been copied.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        const std::string reason = cairo_status_to_string(cairo_surface_status(surface_));
        cairo_surface_destroy(surface_);
        throw Error(
            "cannot make an image of " + std::to_string(width) + " x " + std::to_string(height) + " pixels: " + reason);
    }
    if (fill != 0)
        fillRect(rect(), fill);
}

BitmapData::~BitmapData()
{
    if (tinted_ != nullptr)
        cairo_surface_destroy(tinted_);
    cairo_surface_destroy(surface_);
}

const std::uint32_t* BitmapData::scanLine(int y) const
{
    if (y < 0 || y >= height_)
        throw Error("no row " + std::to_string(y) + " in an image " + std::to_string(height_) + " pixels tall");
    cairo_surface_flush(surface_);
    return row(y);
}

// Calls scanLine() for its range check and flush alone. Writing through the pointer does not
// change the version; that takes a markChanged() after the write.
std::uint32_t* BitmapData::writableScanLine(int y)
{
    static_cast<void>(scanLine(y));
    return row(y);
}

// The stride is in bytes, so the offset is added before the cast to pixels. Range check and flush
// are the caller's part.
std::uint32_t* BitmapData::row(int y) const
{
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_)
        + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_));
}

std::uint32_t BitmapData::getPixel32(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    cairo_surface_flush(surface_);
    return unpremultiply(row(y)[x]);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    cairo_surface_flush(surface_);
    row(y)[x] = premultiply(argb);
    markChanged();
}

void BitmapData::copyPixels(
    const BitmapData& source, int sourceX, int sourceY, int width, int height, int destX, int destY)
{
    // Clipped to the source, then to this image; wide enough for any int.
    using Wide = long long;
    // Offsets count from the corner of the requested rectangle: with sourceX -5, destX 3 and width
    // 20, left is 5, so column 5 of the request reads source column 0 and lands in column 8.
    const Wide left = std::max({ Wide { 0 }, -Wide { sourceX }, -Wide { destX } });
    const Wide top = std::max({ Wide { 0 }, -Wide { sourceY }, -Wide { destY } });
    const Wide right = std::min({ Wide { width }, Wide { source.width_ } - sourceX, Wide { width_ } - destX });
    const Wide bottom = std::min({ Wide { height }, Wide { source.height_ } - sourceY, Wide { height_ } - destY });
    if (right <= left || bottom <= top)
        return;
    cairo_surface_flush(source.surface_);
    cairo_surface_flush(surface_);
    const auto count = static_cast<std::size_t>(right - left) * sizeof(std::uint32_t);
    auto copyRow = [&](Wide y) {
        // Source and target may overlap within a row when an image is copied onto itself, which
        // memcpy does not allow.
        std::memmove(row(static_cast<int>(destY + y)) + (destX + left),
            source.row(static_cast<int>(sourceY + y)) + (sourceX + left), count);
    };
    // Within one image, rows moving down are copied from the bottom up.
    if (&source == this && destY > sourceY) {
        for (Wide y = bottom - 1; y >= top; --y)
            copyRow(y);
    } else {
        for (Wide y = top; y < bottom; ++y)
            copyRow(y);
    }
    markChanged(Rect { static_cast<double>(destX + left), static_cast<double>(destY + top),
        static_cast<double>(right - left), static_cast<double>(bottom - top) });
}

// Both edges are floored, so areas that share an edge meet without gap or overlap: x 1.5 with
// width 2 fills columns 1 and 2. Pixels are overwritten, not blended.
void BitmapData::fillRect(const Rect& area, std::uint32_t argb)
{
    const double left = std::floor(area.x);
    const double top = std::floor(area.y);
    const double right = std::floor(area.right());
    const double bottom = std::floor(area.bottom());
    if (std::isnan(left) || std::isnan(top) || std::isnan(right) || std::isnan(bottom))
        return;
    // Limited to the image while still real numbers, so no edge is out of an int's range.
    auto edge = [](double v, int side) { return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(side))); };
    const int x0 = edge(left, width_);
    const int y0 = edge(top, height_);
    const int x1 = edge(right, width_);
    const int y1 = edge(bottom, height_);
    cairo_surface_flush(surface_);
    const std::uint32_t value = premultiply(argb);
    for (int y = y0; y < y1; ++y)
        std::fill(row(y) + x0, row(y) + x1, value);
    markChanged();
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix, RenderQuality quality)
{
    {
        Painter painter(surface_, quality);
        painter.drawContent(source, matrix, ColorTransform {});
    }
    markChanged();
}

void BitmapData::draw(const BitmapData& source, const Matrix& matrix, RenderQuality quality)
{
    // A singular matrix flattens the image to nothing, and Cairo would refuse it.
    if (!matrix.isInvertible())
        return;
    {
        Context context(surface_);
        const cairo_matrix_t m = Painter::toCairo(matrix);
        cairo_set_matrix(context.cr, &m);
        cairo_set_source_surface(context.cr, source.surface_, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(context.cr), Painter::filterFor(quality));
        cairo_paint(context.cr);
    }
    markChanged();
}

BitmapData::Pixels BitmapData::pixels() const
{
    cairo_surface_flush(surface_);
    return Pixels { row(0), cairo_image_surface_get_stride(surface_), width_, height_ };
}

// Sets this image to the first picture with the second blended on top at the given alpha. Rows are
// copied one by one because the strides may differ, and Cairo has to be told of that direct write
// before it draws on the same surface.
void BitmapData::paintOver(const Pixels& under, const Pixels& over, double alpha)
{
    if (under.width != width_ || under.height != height_ || over.width != width_ || over.height != height_)
        throw Error("images of another size painted over one another");
    cairo_surface_flush(surface_);
    const std::size_t bytes = static_cast<std::size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y) {
        std::memcpy(row(y),
            reinterpret_cast<const unsigned char*>(under.data) + static_cast<std::ptrdiff_t>(y) * under.stride, bytes);
    }
    cairo_surface_mark_dirty(surface_);
    // A surface of its own over the pixels: nothing of the other image's surface is touched.
    cairo_surface_t* source
        = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(over.data)),
            CAIRO_FORMAT_ARGB32, width_, height_, over.stride);
    {
        Context context(surface_);
        cairo_set_source_surface(context.cr, source, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(context.cr), CAIRO_FILTER_FAST);
        cairo_rectangle(context.cr, 0, 0, width_, height_);
        cairo_clip(context.cr);
        cairo_paint_with_alpha(context.cr, alpha);
    }
    cairo_surface_destroy(source);
    markChanged();
}

// Compares only the pixels of each row, since padding added by the stride is no part of the
// picture. The values are premultiplied, so plain colours that premultiply to the same value count
// as equal.
bool BitmapData::equals(const BitmapData& other) const
{
    if (width_ != other.width_ || height_ != other.height_)
        return false;
    cairo_surface_flush(surface_);
    cairo_surface_flush(other.surface_);
    const std::size_t bytes = static_cast<std::size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y) {
        if (std::memcmp(row(y), other.row(y), bytes) != 0)
            return false;
    }
    return true;
}

// Moves the picture within the image. Pixels pushed over the edge are lost, and the strip
// uncovered on the other side keeps its old content. A move by nothing, or by the full width or
// height or more, leaves the image as it is.
void BitmapData::scroll(int dx, int dy)
{
    // Compared without negating: the most negative int has no positive counterpart.
    if (dx <= -width_ || dx >= width_ || dy <= -height_ || dy >= height_ || (dx == 0 && dy == 0))
        return;
    cairo_surface_flush(surface_);
    // With width 100 and dx -30, 70 pixels of each row go from column 30 to column 0.
    const int count = width_ - std::abs(dx);
    const int srcX = dx < 0 ? -dx : 0;
    const int dstX = dx > 0 ? dx : 0;
    // Rows are walked against the direction of the move, so none is read after it was written.
    auto copyRow = [&](int y) { std::memmove(row(y + dy) + dstX, row(y) + srcX, static_cast<std::size_t>(count) * 4); };
    if (dy > 0) {
        for (int y = height_ - 1 - dy; y >= 0; --y)
            copyRow(y);
    } else {
        for (int y = -dy; y < height_; ++y)
            copyRow(y);
    }
    markChanged();
}

// Each group of five factors makes one channel, in the order red, green, blue, alpha, from plain
// values of 0 to 255; the fifth is an offset on that same scale.
void BitmapData::applyColorMatrix(const std::array<double, 20>& m)
{
    cairo_surface_flush(surface_);
    for (int y = 0; y < height_; ++y) {
        std::uint32_t* p = row(y);
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t argb = unpremultiply(p[x]);
            const double r = (argb >> 16) & 0xFF;
            const double g = (argb >> 8) & 0xFF;
            const double b = argb & 0xFF;
            const double a = argb >> 24;
            auto out = [&](int i) {
                // out(5) makes green from m[5] to m[9]. Clamping before 0.5 is added keeps the
                // result at 255 or less, and NaN is caught first because casting it to an integer
                // is undefined.
                const double v = m[i] * r + m[i + 1] * g + m[i + 2] * b + m[i + 3] * a + m[i + 4];
                return std::isnan(v) ? 0u : static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0) + 0.5);
            };
            p[x] = premultiply((out(15) << 24) | (out(0) << 16) | (out(5) << 8) | out(10));
        }
    }
    markChanged();
}

void BitmapData::writePng(const std::string& path) const
{
    cairo_surface_flush(surface_);
    const cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw Error("cannot write the image to " + path + ": " + cairo_status_to_string(status));
}

// Scans the pixels once per version and keeps the answer; the scan stops at the first pixel whose
// alpha is below 255.
bool BitmapData::isOpaque() const
{
    if (opaqueVersion_ == version_)
        return opaque_;
    cairo_surface_flush(surface_);
    opaque_ = true;
    for (int y = 0; y < height_ && opaque_; ++y) {
        const std::uint32_t* p = row(y);
        for (int x = 0; x < width_; ++x) {
            if ((p[x] >> 24) != 255) {
                opaque_ = false;
                break;
            }
        }
    }
    opaqueVersion_ = version_;
    return opaque_;
}

// Gives a copy of the image with the transform applied, reused until the version or the transform
// changes. The image owns the surface, and a call with another transform overwrites it, so a
// caller must be done with it by then.
cairo_surface_t* BitmapData::tinted(const ColorTransform& ct) const
{
    if (tinted_ != nullptr && tintedVersion_ == version_ && tintedTransform_ == ct)
        return tinted_;
    if (tinted_ == nullptr)
        tinted_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    tintedTransform_ = ct;
    tintedVersion_ = version_;
    cairo_surface_t* copy = tinted_;
    cairo_surface_flush(surface_);
    cairo_surface_flush(copy);
    auto* base = cairo_image_surface_get_data(copy);
    const int stride = cairo_image_surface_get_stride(copy);
    const PixelTint* table = nullptr;
    if (static_cast<std::int64_t>(width_) * height_ >= TABLE_TINT_PIXELS) {
        // Per thread: images are tinted on the render threads too.
        thread_local std::unique_ptr<PixelTint> last;
        // Images tinted alike one after another on a thread share the tables, which are rebuilt
        // only when the transform differs.
        if (!last || !(last->transform() == ct))
            last = std::make_unique<PixelTint>(ct);
        table = last.get();
    }
    for (int y = 0; y < height_; ++y) {
        const std::uint32_t* src = row(y);
        auto* dst = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * stride);
        if (table != nullptr) {
            for (int x = 0; x < width_; ++x)
                dst[x] = (*table)(src[x]);
            continue;
        }
        // A fully transparent pixel stays 0 unless a positive alpha offset could make it visible.
        for (int x = 0; x < width_; ++x)
            dst[x] = src[x] == 0 && ct.alphaOffset <= 0 ? 0 : premultiply(ct.transformArgb(unpremultiply(src[x])));
    }
    cairo_surface_mark_dirty(copy);
    return copy;
}

// Records a change without an area. Clearing the history and starting it at the new version makes
// changedSince() return false for earlier versions, which tells a reader that the changed areas
// are not known.
void BitmapData::markChanged()
{
    cairo_surface_mark_dirty(surface_);
    version_ = nextRevision();
    historyStart_ = version_;
    changes_.clear();
}

// Records a change limited to one area, expected in whole pixels since the casts cut off
// fractions.
void BitmapData::markChanged(const Rect& area)
{
    cairo_surface_mark_dirty_rectangle(surface_, static_cast<int>(area.x), static_cast<int>(area.y),
        static_cast<int>(area.width), static_cast<int>(area.height));
    version_ = nextRevision();
    // A short history is enough for a reader that follows every change or nearly.
    constexpr std::size_t KEPT_CHANGES = 64;
    if (changes_.size() == KEPT_CHANGES) {
        // The history now starts at the dropped change's version: a reader already at that version
        // still gets the 64 changes after it.
        historyStart_ = changes_.front().version;
        changes_.erase(changes_.begin());
    }
    changes_.push_back(Change { version_, area });
}

// Lists the areas changed after the given version, oldest first. True with an empty list means
// nothing changed; false means the areas are not known. With a history starting at 10 and changes
// 12 and 15, asking for 12 gives the area of 15, and asking for 11 gives false.
bool BitmapData::changedSince(std::uint64_t version, std::vector<Rect>& areas) const
{
    areas.clear();
    if (version == version_)
        return true;
    const auto from
        = std::find_if(changes_.begin(), changes_.end(), [&](const Change& c) { return c.version > version; });
    // The version must be one this image had: where its history starts or one of its changes.
    const bool had = version == historyStart_ || (from != changes_.begin() && std::prev(from)->version == version);
    if (!had)
        return false;
    for (auto change = from; change != changes_.end(); ++change)
        areas.push_back(change->area);
    return true;
}

} // namespace platform
