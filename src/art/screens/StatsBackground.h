#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The menu screens' backdrop: the stadium at night behind glass, filling any stage up to 32:9.
class StatsBackground : public platform::TimelineClip {
public:
    StatsBackground();
};

} // namespace zorvath::art
