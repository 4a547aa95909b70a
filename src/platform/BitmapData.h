#pragma once

#include "platform/ColorTransform.h"
#include "platform/Matrix.h"
#include "platform/Rect.h"
#include "platform/RenderQuality.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct _cairo_surface;

namespace platform {

class DisplayObject;

// A raster image of premultiplied ARGB pixels. Colours given to and read from it are
// 0xAARRGGBB, not premultiplied.
class BitmapData {
public:
    // Every pixel `fill`: transparent black unless told otherwise. A size the rasteriser refuses
    // (zero, negative or beyond 32767 pixels a side) is an Error.
    BitmapData(int width, int height, std::uint32_t fill = 0x00000000);
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;
    ~BitmapData();

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Rect rect() const { return Rect { 0, 0, static_cast<double>(width_), static_cast<double>(height_) }; }

    // One row of premultiplied pixels, alpha in the top byte (a transparent pixel is 0), for
    // reading a whole image fast. Valid until the image changes.
    [[nodiscard]] const std::uint32_t* scanLine(int y) const;

    // The same row to write premultiplied pixels straight into; call markChanged() once written.
    [[nodiscard]] std::uint32_t* writableScanLine(int y);

    // Outside the image reads 0.
    [[nodiscard]] std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    // The part of the rectangle inside the image; one with an edge that is not a number fills nothing.
    void fillRect(const Rect& area, std::uint32_t argb);

    // Draws over the pixels already here, smoothing scaled images. The source's own position,
    // scale, rotation, alpha and colour transform are left out; its children's apply.
    void draw(const DisplayObject& source, const Matrix& matrix, RenderQuality quality);
    void draw(const BitmapData& source, const Matrix& matrix, RenderQuality quality);

    // The pixels as they stand, for reading on another thread while the image does not change.
    struct Pixels {
        const std::uint32_t* data { nullptr };
        int stride { 0 };
        int width { 0 };
        int height { 0 };
    };
    [[nodiscard]] Pixels pixels() const;
    // Becomes `under` with `over` painted on it at `alpha` as a whole-pixel image is painted
    // (both this image's size). Reads the two through their pixels alone, so it may run on any
    // thread while they do not change.
    void paintOver(const Pixels& under, const Pixels& over, double alpha);

    // Replaces the pixels from `destX`, `destY` with those of the source's rectangle, exactly; the
    // parts of the rectangle outside either image are left out.
    void copyPixels(const BitmapData& source, int sourceX, int sourceY, int width, int height, int destX, int destY);

    // Same size and every pixel equal.
    [[nodiscard]] bool equals(const BitmapData& other) const;
    // Moves the picture by whole pixels; the strip it uncovers keeps its old pixels.
    void scroll(int dx, int dy);
    // Each pixel's (r, g, b, a) becomes the rows of a 4 × 5 matrix times (r, g, b, a, 1),
    // in 0..255 channel units, limited to 0..255; a channel that is not a number becomes 0.
    void applyColorMatrix(const std::array<double, 20>& matrix);

    // Marks a run of changes; changes are seen at once either way.
    void lock() { ++locks_; }
    void unlock()
    {
        if (locks_ > 0)
            --locks_;
    }
    [[nodiscard]] bool locked() const { return locks_ > 0; }

    void writePng(const std::string& path) const;

    // Changes with every change of the pixels, to a value no image had before.
    [[nodiscard]] std::uint64_t version() const { return version_; }
    // Whether every pixel is fully opaque; worked out at most once per version.
    [[nodiscard]] bool isOpaque() const;

    // Platform-internal: the Cairo image surface behind the pixels.
    [[nodiscard]] _cairo_surface* cairoSurface() const { return surface_; }
    // The pixels under a colour transform, kept until the pixels or the transform change.
    [[nodiscard]] _cairo_surface* tinted(const ColorTransform& ct) const;
    // Platform-internal: after writing to the surface directly.
    void markChanged();
    // Platform-internal: after writing only `area` directly, whole pixels inside the image.
    void markChanged(const Rect& area);
    // Platform-internal: the areas changed since the image was at `version`, as far as they are
    // known; false when the image never had that version or may have changed anywhere since.
    [[nodiscard]] bool changedSince(std::uint64_t version, std::vector<Rect>& areas) const;

private:
    [[nodiscard]] std::uint32_t* row(int y) const;

    int width_;
    int height_;
    _cairo_surface* surface_ { nullptr };
    int locks_ { 0 };
    std::uint64_t version_;
    // The changes since the image was at `historyStart_`, each with the version it made.
    struct Change {
        std::uint64_t version;
        Rect area;
    };
    std::vector<Change> changes_;
    std::uint64_t historyStart_;
    mutable std::uint64_t opaqueVersion_ { ~std::uint64_t { 0 } };
    mutable bool opaque_ { false };
    mutable _cairo_surface* tinted_ { nullptr };
    mutable ColorTransform tintedTransform_;
    mutable std::uint64_t tintedVersion_ { 0 };
};

} // namespace platform
