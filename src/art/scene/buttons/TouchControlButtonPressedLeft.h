#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The left button's pressed glow: a halo larger than the button, drawn beneath it.
class TouchControlButtonPressedLeft : public platform::TimelineClip {
public:
    TouchControlButtonPressedLeft();
};

} // namespace zorvath::art
