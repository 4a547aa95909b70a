#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The offer of a video for an extra life, modal over a full-stage dim.
class RewardedVideoOverlay : public platform::TimelineClip {
public:
    RewardedVideoOverlay();
};

} // namespace zorvath::art
