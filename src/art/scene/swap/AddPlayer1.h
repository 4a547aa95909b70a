#pragma once

#include "art/scene/swap/StandingBatsman.h"

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

namespace zorvath::art {

// A beam comes down on the crease and the new batsman materialises in it, ending exactly as
// "Stance" frame 1, where the real one takes over.
class AddPlayer1 : public platform::TimelineClip {
public:
    AddPlayer1();

    static constexpr int FRAMES { 27 };

protected:
    void poseFrame(int frame) override;

private:
    platform::Shape beam_;
    StandingBatsman batsman_;
    StandingBatsman ghost_;
    platform::Shape scan_;
};

} // namespace zorvath::art
