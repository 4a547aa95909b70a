#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The help cards' backdrop, anchored at its top-left with generous bleed on every side.
class BlackOverlay : public platform::TimelineClip {
public:
    BlackOverlay();
};

} // namespace zorvath::art
