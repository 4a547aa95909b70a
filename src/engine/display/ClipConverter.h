#pragma once

#include "engine/display/BitmapFrames.h"
#include "engine/display/FramePacking.h"
#include "platform/DisplayObject.h"
#include "platform/TimelineClip.h"

#include <optional>
#include <vector>

namespace engine {

// Pre-renders a clip one frame at a time, so the work can be spread over several calls (over
// several display frames). The result equals convertDeepClipToBitmaps of the same arguments.
// The first frame is rendered first, then frames spread over the clip (halves, quarters, ...), the
// last one last, so what the frames rendered so far cost stands for the whole clip.
//
// The frames can also be split between converters of copies of the same art, each rendering one
// part of them (on threads of its own, say); one then adopts what the others rendered.
class ClipConverter {
public:
    ClipConverter(const platform::DisplayObject& container, platform::TimelineClip& clip, double frameRate,
        double scaleX = 1, double scaleY = 1);
    // Renders only part `part` (from 0) of `parts`: every parts-th frame of the order above. With
    // a `packing` each frame is packed by it as soon as it is rendered, so a clip rendered ahead
    // never waits as whole images; the sequence taken is then packed, in `form`.
    ClipConverter(const platform::DisplayObject& container, platform::TimelineClip& clip, double frameRate,
        double scaleX, double scaleY, int part, int parts, FramePacking* packing = nullptr,
        FramePacking::Form form = FramePacking::Form::pieces);

    // Whether this converter's own part is rendered.
    [[nodiscard]] bool done() const { return next >= order.size(); }
    [[nodiscard]] int framesLeft() const { return static_cast<int>(order.size() - next); }
    // Renders the next frame; nothing once done.
    void convertNext();
    // Takes over the frames `other` has rendered: a converter of a copy of the same art, at the
    // same rate, scale and packing. A clip of another length, or packed otherwise, is an Error.
    void adopt(ClipConverter& other);
    // Renders what is left of its part and hands the sequence over; the converter is spent. A
    // frame neither rendered nor adopted is an Error.
    [[nodiscard]] BitmapFrames take();

private:
    [[nodiscard]] bool samePicture(const BitmapFrame& a, const BitmapFrame& b) const;

    const platform::DisplayObject& container;
    platform::TimelineClip& clip;
    double frameRate;
    double scaleX;
    double scaleY;
    FramePacking* packing { nullptr };
    FramePacking::Form form { FramePacking::Form::pieces };
    // Frame numbers in the order they are rendered.
    std::vector<int> order;
    std::size_t next { 0 };
    // By frame number less one.
    std::vector<std::optional<BitmapFrame>> rendered;
};

} // namespace engine
