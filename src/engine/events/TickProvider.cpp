#include "engine/events/TickProvider.h"

namespace engine {

TickProvider::TickProvider(platform::Signal<>& enterFrame, const platform::Clock& clock)
    : enterFrame_(enterFrame)
    , clock_(clock)
{ }

void TickProvider::start()
{
    previousTime_ = static_cast<double>(clock_.getTimer());
    paused = false;
    enterFrame_.add(this, &TickProvider::dispatchUpdate);
}

void TickProvider::stop()
{
    enterFrame_.remove(this, &TickProvider::dispatchUpdate);
}

// `paused`, `maximumFrameTime` and `speedAdjust` are each read only after the tick before them has
// gone out, so a listener's change already applies to the rest of the same frame.
void TickProvider::dispatchUpdate()
{
    const double now = static_cast<double>(clock_.getTimer());
    double seconds = (now - previousTime_) / 1000;
    previousTime_ = now;

    absoluteTick_.dispatch(seconds);
    if (paused)
        return;
    if (seconds > maximumFrameTime)
        seconds = maximumFrameTime;
    fixedTick_.dispatch(seconds);
    tick_.dispatch(speedAdjust * seconds);
}

} // namespace engine
