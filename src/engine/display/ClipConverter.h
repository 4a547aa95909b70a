#pragma once

#include "engine/display/BitmapFrames.h"
#include "platform/DisplayObject.h"
#include "platform/TimelineClip.h"

#include <vector>

namespace engine {

// Pre-renders a clip one frame at a time, so the work can be spread over several calls (over
// several display frames). The result equals convertDeepClipToBitmaps of the same arguments.
class ClipConverter {
public:
    ClipConverter(const platform::DisplayObject& container, platform::TimelineClip& clip, double frameRate,
        double scaleX = 1, double scaleY = 1);

    [[nodiscard]] bool done() const { return next > clip.totalFrames(); }
    [[nodiscard]] int framesLeft() const { return done() ? 0 : clip.totalFrames() - next + 1; }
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
    int next { 1 };
    std::vector<BitmapFrame> frames;
};

} // namespace engine
