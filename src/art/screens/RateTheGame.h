#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The rating prompt over a full-stage dim, with the press buttons `cancel` and `rateit`.
class RateTheGame : public platform::TimelineClip {
public:
    RateTheGame();
};

} // namespace zorvath::art
