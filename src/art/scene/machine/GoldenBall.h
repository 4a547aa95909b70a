#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The golden ball of the golden-ball levels; a disc centred on its registration point.
class GoldenBall : public platform::TimelineClip {
public:
    GoldenBall();
};

} // namespace zorvath::art
