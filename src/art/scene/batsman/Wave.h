#pragma once

#include "art/scene/batsman/BatsmanClip.h"

namespace zorvath::art {

// Raises the bat to the crowd and waves it, then stands ready again on "Stance" frame 1's pose.
class Wave : public BatsmanClip {
public:
    Wave();

    static constexpr int FRAMES { 36 };
};

} // namespace zorvath::art
