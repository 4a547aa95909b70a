#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The right button's pressed glow, the mirror of the left one.
class TouchControlButtonPressedRight : public platform::TimelineClip {
public:
    TouchControlButtonPressedRight();
};

} // namespace zorvath::art
