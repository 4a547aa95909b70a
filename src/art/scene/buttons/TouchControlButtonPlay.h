#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The play sign shown in either button's place while a help card waits: it has no direction, so it reads the same on
// both sides.
class TouchControlButtonPlay : public platform::TimelineClip {
public:
    TouchControlButtonPlay();
};

} // namespace zorvath::art
