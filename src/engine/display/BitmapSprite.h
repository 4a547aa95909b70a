#pragma once

#include "engine/display/BitmapFrame.h"
#include "platform/Bitmap.h"

#include <optional>

namespace engine {

// One pre-rendered still, positioned by the art's registration point.
class BitmapSprite : public platform::Bitmap {
public:
    BitmapSprite();

    // Renders the art and puts its registration point at the parent's origin.
    void init(const platform::DisplayObject& art, double scaleX, double scaleY);

    // The registration point once there is an image; the plain position before.
    [[nodiscard]] double x() const;
    [[nodiscard]] double y() const;
    void setX(double x);
    void setY(double y);

protected:
    std::optional<BitmapFrame> image;
};

} // namespace engine
