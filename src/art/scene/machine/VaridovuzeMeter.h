#pragma once

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

namespace zorvath::art {

// The wind-up meter: a crown of segments over the machine's head that fill one after another;
// its last frame releases the ball. Tinted flat by pace, so lit and unlit segments differ only in
// alpha. Registration point: the machine's.
class VaridovuzeMeter : public platform::TimelineClip {
public:
    static constexpr int FRAME_COUNT = 41;
    static constexpr int SEGMENTS = 12;

    VaridovuzeMeter();

protected:
    void poseFrame(int frame) override;

private:
    platform::Shape& shape_;
};

} // namespace zorvath::art
