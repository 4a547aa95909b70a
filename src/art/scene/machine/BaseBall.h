#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The white baseball with red stitches; a disc centred on its registration point.
class BaseBall : public platform::TimelineClip {
public:
    BaseBall();
};

} // namespace zorvath::art
