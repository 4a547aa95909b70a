#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The right shot button: the mirror image of the left one.
class TouchControlButtonRight : public platform::TimelineClip {
public:
    TouchControlButtonRight();
};

} // namespace zorvath::art
