#pragma once

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

namespace zorvath::art {

// Lightning strikes the batsman and ends in a flash that covers him, so he can be taken away.
class RemovePlayer1 : public platform::TimelineClip {
public:
    RemovePlayer1();

    static constexpr int FRAMES { 23 };

protected:
    void poseFrame(int frame) override;

private:
    platform::Shape glow_;
    platform::Shape bolts_;
    platform::Shape flash_;
};

} // namespace zorvath::art
