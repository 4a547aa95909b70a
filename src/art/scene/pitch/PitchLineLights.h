#pragma once

#include "art/scene/machine/VaridovuzeMeter.h"

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

namespace zorvath::art {

// Runway lights along both edges of the pitch, chasing from the machine towards the batsman ever
// faster and all blazing at the release. A normal bowl plays them from frame 1 a little before
// the meter, a short bowl from "short", so both end with the meter. Registration point: the stage
// centre.
class PitchLineLights : public platform::TimelineClip {
public:
    // The meter's length plus the normal bowl's lead before the meter (0.3167 s at 30 fps).
    static constexpr int FRAME_COUNT = VaridovuzeMeter::FRAME_COUNT + 10;
    static constexpr int SHORT_FRAME = 23;
    static constexpr int LAMPS_PER_SIDE = 12;

    PitchLineLights();

protected:
    void poseFrame(int frame) override;

private:
    platform::Shape& shape_;
};

} // namespace zorvath::art
