#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The plain cricket ball: a bright disc centred on its registration point, stretched to the path's size every frame.
class Ball : public platform::TimelineClip {
public:
    Ball();
};

} // namespace zorvath::art
