#pragma once

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

namespace zorvath::art {

// A spinner that loops at 30 frames a second: one turn a second, the last frame a copy of the
// first.
class LoadingClip : public platform::TimelineClip {
public:
    LoadingClip();

    static constexpr int FRAMES = 31;

protected:
    void poseFrame(int frame) override;

private:
    platform::Shape& spinner_;
};

} // namespace zorvath::art
