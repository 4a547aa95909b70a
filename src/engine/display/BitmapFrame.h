#pragma once

#include "engine/display/CompressedImage.h"

#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/TiledImage.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One cached image, when it starts within its sequence, and where its top-left corner lies
// relative to the art's registration point (pixels at the rendered scale). Images are shared
// between entries and players, never copied. A mostly transparent frame may be kept as its
// non-empty pieces (`tiles`, with no `bitmapData`), or as those compressed (`compressed` alone,
// decoded when shown): the same pixels in less memory.
struct BitmapFrame {
    BitmapFrame(double startTime, std::shared_ptr<platform::BitmapData> image, double x, double y,
        std::optional<std::vector<std::string>> eventList = std::nullopt)
        : time(startTime)
        , bitmapData(std::move(image))
        , offsetX(x)
        , offsetY(y)
        , events(std::move(eventList))
    { }

    double time { 0 };
    std::shared_ptr<platform::BitmapData> bitmapData;
    double offsetX { 0 };
    double offsetY { 0 };
    std::optional<std::vector<std::string>> events;
    std::shared_ptr<const platform::TiledImage> tiles;
    std::shared_ptr<const CompressedImage> compressed;

    // Shows this frame's image, whole, tiled or decoded, at its offset in `image`.
    void showIn(platform::Bitmap& image) const
    {
        if (compressed)
            image.setTiledImage(compressed->tiles());
        else if (tiles)
            image.setTiledImage(tiles);
        else
            image.setBitmapData(bitmapData);
        image.setImageOffset(offsetX, offsetY);
    }
};

} // namespace engine
