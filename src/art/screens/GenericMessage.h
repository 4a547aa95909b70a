#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The message box: a panel, its text `genericmessage` and the close button `cancel`.
class GenericMessage : public platform::TimelineClip {
public:
    GenericMessage();
};

} // namespace zorvath::art
