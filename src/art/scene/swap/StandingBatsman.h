#pragma once

#include "art/scene/batsman/BatsmanPose.h"

#include "platform/Shape.h"

namespace zorvath::art {

// The batsman in "Stance" frame 1's pose, at his place and size in a player-swap clip, whose
// registration point is the top of the stage's centre line.
class StandingBatsman : public platform::Shape {
public:
    StandingBatsman();

    // A point of the batsman's own space in the swap clip's space.
    [[nodiscard]] static Point2 inClip(Point2 local);
};

} // namespace zorvath::art
