#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The dimpled golf ball; a disc centred on its registration point.
class GolfBall : public platform::TimelineClip {
public:
    GolfBall();
};

} // namespace zorvath::art
