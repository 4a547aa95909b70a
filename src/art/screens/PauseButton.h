#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The pause button, drawn left and down from the top-right corner of the safe area.
class PauseButton : public platform::TimelineClip {
public:
    PauseButton();
};

} // namespace zorvath::art
