#pragma once

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/Revision.h"
#include "platform/TiledImage.h"

#include <memory>

namespace platform {

// Shows a raster image, shared and not copied, at the object's origin or at an offset from it
// (art placed by a registration point: the object's own position is that point). Drawn without
// smoothing by default, on whole pixels when its matrix is a translation. A press on it goes
// to the container that holds it. Instead of one image it may show a tiled one, drawn piece by
// piece: only the pieces are blended.
class Bitmap : public DisplayObject {
public:
    Bitmap() = default;
    explicit Bitmap(std::shared_ptr<BitmapData> data)
        : data_(std::move(data))
    { }

    [[nodiscard]] const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    // None shows nothing. Replaces a tiled image.
    void setBitmapData(std::shared_ptr<BitmapData> data)
    {
        data_ = std::move(data);
        tiles_.reset();
        revision_ = nextRevision();
    }
    [[nodiscard]] const std::shared_ptr<const TiledImage>& tiledImage() const { return tiles_; }
    // Replaces the image; none shows nothing.
    void setTiledImage(std::shared_ptr<const TiledImage> tiles)
    {
        tiles_ = std::move(tiles);
        data_.reset();
        revision_ = nextRevision();
    }
    // Where the image's top-left corner lies in the object's own space.
    [[nodiscard]] double imageOffsetX() const { return offsetX_; }
    [[nodiscard]] double imageOffsetY() const { return offsetY_; }
    void setImageOffset(double x, double y)
    {
        offsetX_ = x;
        offsetY_ = y;
        revision_ = nextRevision();
    }
    [[nodiscard]] bool smoothing() const { return smoothing_; }
    void setSmoothing(bool smoothing)
    {
        smoothing_ = smoothing;
        revision_ = nextRevision();
    }
    [[nodiscard]] bool pixelSnapping() const { return pixelSnapping_; }
    void setPixelSnapping(bool snapping)
    {
        pixelSnapping_ = snapping;
        revision_ = nextRevision();
    }

protected:
    [[nodiscard]] Rect contentBounds() const override { return shows() ? imageRect() : Rect {}; }
    void paintContent(Painter& painter) const override;
    [[nodiscard]] std::optional<Rect> paintedArea(const Matrix& toDevice) const override
    {
        return toDevice.mapRect(contentBounds());
    }
    [[nodiscard]] bool drawsPerPixel(const Matrix& toDevice) const override;
    [[nodiscard]] bool hitsContent(double x, double y) const override { return shows() && imageRect().contains(x, y); }
    [[nodiscard]] ContentRevision contentRevision() const override
    {
        return { revision_, data_ ? data_->version() : 0 };
    }

private:
    [[nodiscard]] bool shows() const { return data_ || tiles_; }
    [[nodiscard]] Rect imageRect() const
    {
        const int width = data_ ? data_->width() : tiles_->width;
        const int height = data_ ? data_->height() : tiles_->height;
        return Rect { offsetX_, offsetY_, static_cast<double>(width), static_cast<double>(height) };
    }

    std::shared_ptr<BitmapData> data_;
    std::shared_ptr<const TiledImage> tiles_;
    double offsetX_ { 0 };
    double offsetY_ { 0 };
    bool smoothing_ { false };
    bool pixelSnapping_ { true };
    std::uint64_t revision_ { nextRevision() };
};

} // namespace platform
