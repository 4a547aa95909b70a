#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The energised super sixth ball; a disc centred on its registration point.
class SuperBall : public platform::TimelineClip {
public:
    SuperBall();
};

} // namespace zorvath::art
