#pragma once

#include "art/scene/batsman/BatsmanClip.h"

namespace zorvath::art {

// Head down, shoulders dropped, the bat trailing along the turf.
class Sad : public BatsmanClip {
public:
    Sad();

    static constexpr int FRAMES { 30 };
};

} // namespace zorvath::art
