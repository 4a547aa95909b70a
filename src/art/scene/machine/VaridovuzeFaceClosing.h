#pragma once

#include "art/scene/machine/VaridovuzeFaceArt.h"

namespace zorvath::art {

// The eye closing: frame 1 the open eye as "straight", the last frame shut as "closed". The TV
// close-ups blink over the same number of frames.
class VaridovuzeFaceClosing : public VaridovuzeFaceArt {
public:
    static constexpr int FRAME_COUNT = 10;

    VaridovuzeFaceClosing();

    // The eye on `frame` (1 to FRAME_COUNT), which the TV close-ups show in step.
    [[nodiscard]] static FacePose poseAt(int frame);

protected:
    void poseFrame(int frame) override;
};

} // namespace zorvath::art
