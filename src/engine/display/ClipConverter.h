#pragma once

#include "engine/display/BitmapFrames.h"
#include "platform/DisplayObject.h"
#include "platform/TimelineClip.h"

#include <optional>
#include <vector>

namespace engine {

// Pre-renders a clip one frame at a time, so the work can be spread over several calls (over
// several display frames). The result equals convertDeepClipToBitmaps of the same arguments.
// The frames are rendered first, last, then spread over the clip (halves, quarters, ...), so what
// the frames rendered so far cost stands for the whole clip; the clip ends on its last frame.
class ClipConverter {
public:
    ClipConverter(const platform::DisplayObject& container, platform::TimelineClip& clip, double frameRate,
        double scaleX = 1, double scaleY = 1);

    [[nodiscard]] bool done() const { return next >= order.size(); }
    [[nodiscard]] int framesLeft() const { return static_cast<int>(order.size() - next); }
    // Renders the next frame; nothing once done.
    void convertNext();
    // Renders what is left and hands the sequence over; the converter is spent.
    [[nodiscard]] BitmapFrames take();

private:
    const platform::DisplayObject& container;
    platform::TimelineClip& clip;
    double frameRate;
    double scaleX;
    double scaleY;
    // Frame numbers in the order they are rendered.
    std::vector<int> order;
    std::size_t next { 0 };
    // By frame number less one.
    std::vector<std::optional<BitmapFrame>> rendered;
};

} // namespace engine
