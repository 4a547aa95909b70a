#pragma once

#include "platform/DisplayObjectContainer.h"
#include "platform/TimelineClip.h"

namespace engine {

// A clip that its owner steps itself, with its frame rate and what goes on the display for it
// (the clip itself unless a container is given).
struct ClipAndFrameRate {
    ClipAndFrameRate(
        platform::TimelineClip& timelineClip, double rate, platform::DisplayObjectContainer* holder = nullptr)
        : container(holder ? holder : &timelineClip)
        , clip(&timelineClip)
        , frameRate(rate)
    { }

    platform::DisplayObjectContainer* container;
    platform::TimelineClip* clip;
    double frameRate;
};

} // namespace engine
