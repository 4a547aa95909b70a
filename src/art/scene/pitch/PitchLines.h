#pragma once

#include "platform/TimelineClip.h"

namespace zorvath::art {

// The pitch's creases and edges, seen in perspective from behind the batsman. Tinted flat by
// pace, so only lines are drawn, their weight given by alpha. Registration point: the stage
// centre; everything else is drawn in native stage units about it.
class PitchLines : public platform::TimelineClip {
public:
    // Native y of the creases: every pitch point lies between the two popping creases.
    static constexpr double FAR_BOWLING_CREASE_Y = 189;
    static constexpr double FAR_POPPING_CREASE_Y = 198;
    static constexpr double NEAR_POPPING_CREASE_Y = 300;
    static constexpr double NEAR_FIELD_Y = 372;

    PitchLines();

    // Half the pitch's width at a native y, along its edges.
    [[nodiscard]] static double halfWidthAt(double nativeY);
};

} // namespace zorvath::art
