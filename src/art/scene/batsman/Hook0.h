#pragma once

#include "art/scene/batsman/BatsmanClip.h"

namespace zorvath::art {

// Hook: rocking back to a short ball, the bat swung across at chest height and round over the front shoulder.
class Hook0 : public BatsmanClip {
public:
    Hook0();
};

} // namespace zorvath::art
