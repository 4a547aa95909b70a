#pragma once

#include "engine/display/BitmapFrame.h"
#include "platform/Bitmap.h"

#include <optional>

namespace engine {

class FramePacking;

// One pre-rendered still, positioned by the art's registration point: the object's own x and y
// are that point, and the image lies at its offset from it.
class BitmapSprite : public platform::Bitmap {
public:
    BitmapSprite();

    // Renders the art, packed by `packing`, and puts its registration point at the parent's
    // origin.
    void init(const platform::DisplayObject& art, double scaleX, double scaleY, FramePacking& packing);
    // Shows an image rendered before, shared, the same way.
    void show(const BitmapFrame& rendered);

protected:
    std::optional<BitmapFrame> image;
};

} // namespace engine
