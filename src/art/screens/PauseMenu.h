#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The pause menu over a full-stage dim that stops every click.
class PauseMenu : public platform::TimelineClip {
public:
    PauseMenu();
};

} // namespace zorvath::art
