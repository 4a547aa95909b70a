#pragma once

#include <cmath>

namespace zorvath {

// The frame (from 1) that a clip of `frames` frames shows `seconds` into a play at `frameRate`:
// never one before the first, and the last from its time on.
[[nodiscard]] inline int frameAtTime(double seconds, double frameRate, int frames)
{
    const double frame = std::floor(seconds * frameRate + 1);
    if (!(frame < frames))
        return frames;
    return frame < 1 ? 1 : static_cast<int>(frame);
}

} // namespace zorvath
