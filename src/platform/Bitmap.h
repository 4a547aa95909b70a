#pragma once

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/Revision.h"

#include <memory>

namespace platform {

// Shows a raster image, shared and not copied, at the object's origin. Drawn without
// smoothing by default, on whole pixels when its matrix is a translation. A press on it goes
// to the container that holds it.
class Bitmap : public DisplayObject {
public:
    Bitmap() = default;
    explicit Bitmap(std::shared_ptr<BitmapData> data)
        : data_(std::move(data))
    { }

    [[nodiscard]] const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    // None shows nothing.
    void setBitmapData(std::shared_ptr<BitmapData> data)
    {
        data_ = std::move(data);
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
    [[nodiscard]] Rect contentBounds() const override { return data_ ? data_->rect() : Rect {}; }
    void paintContent(Painter& painter) const override;
    [[nodiscard]] bool hitsContent(double x, double y) const override { return data_ && data_->rect().contains(x, y); }
    [[nodiscard]] ContentRevision contentRevision() const override
    {
        return { revision_, data_ ? data_->version() : 0 };
    }

private:
    std::shared_ptr<BitmapData> data_;
    bool smoothing_ { false };
    bool pixelSnapping_ { true };
    std::uint64_t revision_ { nextRevision() };
};

} // namespace platform
