#pragma once

#include "art/scene/machine/VaridovuzeFaceArt.h"

namespace zorvath::art {

// The eye opening: frame 1 shut as "closed", the last frame open as "straight". The TV close-ups
// open their eye over the same number of frames.
class VaridovuzeFaceOpening : public VaridovuzeFaceArt {
public:
    static constexpr int FRAME_COUNT = 10;

    VaridovuzeFaceOpening();

    // The eye on `frame` (1 to FRAME_COUNT), which the TV close-ups show in step.
    [[nodiscard]] static FacePose poseAt(int frame);

protected:
    void poseFrame(int frame) override;
};

} // namespace zorvath::art
