#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The left shot button, drawn about its centre: a steel disc with a chevron pointing left.
class TouchControlButtonLeft : public platform::TimelineClip {
public:
    TouchControlButtonLeft();
};

} // namespace zorvath::art
