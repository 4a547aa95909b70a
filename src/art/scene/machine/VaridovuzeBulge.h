#pragma once

#include "art/scene/machine/VaridovuzeMeter.h"

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

namespace zorvath::art {

// The pressure sac behind the machine's head, swelling with the wind-up and throbbing at its
// height; drawn behind the body. As long as the meter, so it is gone by the release.
class VaridovuzeBulge : public platform::TimelineClip {
public:
    static constexpr int FRAME_COUNT = VaridovuzeMeter::FRAME_COUNT;

    VaridovuzeBulge();

protected:
    void poseFrame(int frame) override;

private:
    platform::Shape& shape_;
};

} // namespace zorvath::art
