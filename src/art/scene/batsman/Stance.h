#pragma once

#include "art/scene/batsman/BatsmanClip.h"

namespace zorvath::art {

// Waiting for the ball: still on frame 1, taps the bat from "tap", lifts it from "lift", and
// settles back into frame 1's pose at the end.
class Stance : public BatsmanClip {
public:
    Stance();

    static constexpr int TAP_FRAME { 2 };
    static constexpr int LIFT_FRAME { 18 };
    static constexpr int FRAMES { 40 };
};

} // namespace zorvath::art
