#include "platform/FramePacer.h"

#include <algorithm>

namespace platform {

FramePacer::FramePacer(int framesPerSecond)
    : period_(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / std::max(framesPerSecond, 1))))
{ }

FramePacer::Clock::time_point FramePacer::next(Clock::time_point now)
{
    next_ += period_;
    if (next_ < now) {
        // Up to one period late still counts as on the grid; more starts a new grid at once.
        if (now - next_ > period_)
            next_ = now;
    }
    return std::max(next_, now);
}

} // namespace platform
