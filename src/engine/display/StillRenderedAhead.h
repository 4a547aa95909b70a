#pragma once

#include "engine/display/BitmapFrame.h"
#include "platform/DisplayObject.h"

#include <exception>
#include <memory>
#include <optional>
#include <thread>

namespace engine {

// A still image of art rendered ahead of the screens that show it, and packed: on a thread of its
// own, and taking it waits for the rendering when that is not done yet. Art holding text is
// rendered at once, on the display's thread that makes it (text is laid out there only); where
// the system gives no thread, the art is rendered when first taken.
class StillRenderedAhead {
public:
    StillRenderedAhead(std::unique_ptr<platform::DisplayObject> art, double scaleX, double scaleY);
    ~StillRenderedAhead();
    StillRenderedAhead(const StillRenderedAhead&) = delete;
    StillRenderedAhead& operator=(const StillRenderedAhead&) = delete;

    // The image; an error of the rendering is thrown here, at every taking.
    [[nodiscard]] const BitmapFrame& image();

private:
    void render();

    // Read by the rendering thread; made and dropped on the thread that takes the image.
    std::unique_ptr<platform::DisplayObject> art_;
    double scaleX_;
    double scaleY_;
    // Set by the rendering thread before it ends, read only once it is joined.
    std::optional<BitmapFrame> image_;
    std::exception_ptr error_;
    std::thread thread_;
};

} // namespace engine
