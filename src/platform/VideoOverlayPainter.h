#pragma once

#include "platform/BitmapData.h"

#include <memory>

namespace platform {

class VideoOverlay;

// Draws the simulated network's advert or video over a whole window-sized image, which the
// presenter shows in place of the stage while the advert is up.
class VideoOverlayPainter {
public:
    // The image is kept for the next frame; a new size makes a new one.
    const BitmapData& paint(const VideoOverlay& overlay, int width, int height);

private:
    std::unique_ptr<BitmapData> image_;
};

} // namespace platform
