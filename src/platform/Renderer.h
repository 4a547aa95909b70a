#pragma once

#include "platform/BitmapData.h"

#include <memory>

namespace platform {

class Stage;

// Composes the display tree into one stage-sized image: the stage colour, then every visible
// object at the stage's render quality.
class Renderer {
public:
    const BitmapData& render(const Stage& stage);
    // The image of the latest render, or none before the first.
    [[nodiscard]] const BitmapData* image() const { return image_.get(); }

private:
    std::unique_ptr<BitmapData> image_;
};

} // namespace platform
