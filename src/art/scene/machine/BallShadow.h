#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The ball's shadow on the grass: a translucent ellipse twice as wide as tall, centred on its registration point.
class BallShadow : public platform::TimelineClip {
public:
    BallShadow();
};

} // namespace zorvath::art
