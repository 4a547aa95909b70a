#pragma once

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

namespace zorvath::art {

// The pitch marker: a target ring on the turf where the ball will pitch, landing with a ripple,
// pulsing through the wind-up and the ball's flight, fading out at about the bounce. Its last
// frame is empty. Registration point: the pitch point.
class Praco : public platform::TimelineClip {
public:
    static constexpr int FRAME_COUNT = 75;

    Praco();

protected:
    void poseFrame(int frame) override;

private:
    platform::Shape& shape_;
};

} // namespace zorvath::art
