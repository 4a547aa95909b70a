#pragma once

#include "art/scene/swap/StandingBatsman.h"

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

namespace zorvath::art {

// The struck batsman, drawn in his stance where the real one stood, crackles and dissolves
// upwards out of the flash, leaving an empty crease.
class RemovePlayer2 : public platform::TimelineClip {
public:
    RemovePlayer2();

    static constexpr int FRAMES { 24 };

protected:
    void poseFrame(int frame) override;

private:
    StandingBatsman batsman_;
    platform::Shape charge_;
    platform::Shape flash_;
};

} // namespace zorvath::art
