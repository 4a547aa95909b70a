#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The dark sight screen on the far boundary, behind the machine, so the ball shows against it.
// Registration point: the middle of its foot on the grass.
class SightScreen : public platform::TimelineClip {
public:
    static constexpr double HALF_WIDTH = 78;
    static constexpr double HEIGHT = 62;

    SightScreen();
};

} // namespace zorvath::art
