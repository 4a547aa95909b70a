#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// Translucent black centred on its registration point, wider than any screen up to 32:9.
class BlackOverlayCentred : public platform::TimelineClip {
public:
    BlackOverlayCentred();
};

} // namespace zorvath::art
