#pragma once

#include "art/scene/batsman/BatsmanClip.h"

namespace zorvath::art {

// Sweep: down on the back knee, the bat swept flat and low round to the leg side.
class Sweep0 : public BatsmanClip {
public:
    Sweep0();
};

} // namespace zorvath::art
