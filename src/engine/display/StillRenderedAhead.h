#pragma once

#include "engine/display/BitmapFrame.h"
#include "engine/display/FramePacking.h"
#include "platform/DisplayObject.h"
#include "platform/Rect.h"

#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace engine {

// A still image of art rendered ahead of the screens that show it, and packed: on a thread of its
// own, and taking it waits for the rendering when that is not done yet (text is laid out there
// with the thread's own fonts). Where the system gives no thread, the art is rendered when first
// taken. The art is the taker's again once the image is taken: it is freed on the taking thread.
class StillRenderedAhead {
public:
    // With an area, only the part of the art within it (in the art's own space) is rendered.
    StillRenderedAhead(std::unique_ptr<platform::DisplayObject> art, double scaleX, double scaleY,
        std::optional<platform::Rect> area = std::nullopt);
    // All of `area`: the art drawn over `under`'s image (rendered at the same scale and placed by
    // the same registration point), once that is rendered.
    StillRenderedAhead(std::unique_ptr<platform::DisplayObject> art, double scaleX, double scaleY,
        const platform::Rect& area, std::shared_ptr<StillRenderedAhead> under);
    ~StillRenderedAhead();
    StillRenderedAhead(const StillRenderedAhead&) = delete;
    StillRenderedAhead& operator=(const StillRenderedAhead&) = delete;

    // The image; an error of the rendering is thrown here, at every taking.
    [[nodiscard]] const BitmapFrame& image();

private:
    void start();
    void render();

    // Read by the rendering thread; made and dropped on the thread that takes the image.
    std::unique_ptr<platform::DisplayObject> art_;
    double scaleX_;
    double scaleY_;
    std::optional<platform::Rect> area_;
    std::shared_ptr<StillRenderedAhead> under_;
    // Its own: the image shares nothing with other art.
    FramePacking packing_;
    // Set by the rendering before it ends, read once it is joined or has told it is done.
    std::optional<BitmapFrame> image_;
    std::exception_ptr error_;
    std::promise<void> done_;
    std::shared_future<void> rendered_ { done_.get_future().share() };
    std::thread thread_;
};

} // namespace engine
