#pragma once

#include "art/scene/machine/VaridovuzeMeter.h"

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

namespace zorvath::art {

// The feed funnel on the machine's crown: a ball drops in and spirals down into the head while
// the muzzle at the outlet charges up; drawn over the face and body. As long as the meter.
class VaridovuzeFunnel : public platform::TimelineClip {
public:
    static constexpr int FRAME_COUNT = VaridovuzeMeter::FRAME_COUNT;

    VaridovuzeFunnel();

protected:
    void poseFrame(int frame) override;

private:
    platform::Shape& shape_;
};

} // namespace zorvath::art
