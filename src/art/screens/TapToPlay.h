#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The tap-to-play picture, centred.
class TapToPlay : public platform::TimelineClip {
public:
    TapToPlay();
};

} // namespace zorvath::art
