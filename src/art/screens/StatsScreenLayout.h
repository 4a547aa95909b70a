#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The front and statistics screen: title, best and last score, Play and Settings.
class StatsScreenLayout : public platform::TimelineClip {
public:
    StatsScreenLayout();
};

} // namespace zorvath::art
