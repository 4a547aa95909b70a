#pragma once

#include "art/scene/batsman/BatsmanClip.h"

namespace zorvath::art {

// Struck on the helmet: the head snaps back, the bat flies loose and he reels to his knees.
class HeadBlow : public BatsmanClip {
public:
    HeadBlow();

    static constexpr int FRAMES { 30 };
};

} // namespace zorvath::art
