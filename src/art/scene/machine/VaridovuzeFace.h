#pragma once

#include "art/scene/machine/VaridovuzeFaceArt.h"

namespace zorvath::art {

// The machine's face at its five expressions, each held still. "closed" comes last and no earlier
// than the closing sequence's length, so the closing sequence shows the shut eye from its time on.
class VaridovuzeFace : public VaridovuzeFaceArt {
public:
    static constexpr int STRAIGHT_FRAME = 1;
    static constexpr int FROWN_FRAME = 3;
    static constexpr int SURPRISED_FRAME = 5;
    static constexpr int SINISTER_FRAME = 7;
    static constexpr int CLOSED_FRAME = 10;
    static constexpr int FRAME_COUNT = 10;

    VaridovuzeFace();

    // The expression labels at their frames, shared with the blackout face.
    [[nodiscard]] static std::vector<platform::FrameLabel> expressionLabels();
    // The pose an expression face shows on a frame.
    [[nodiscard]] static FacePose poseAt(int frame);

protected:
    explicit VaridovuzeFace(bool blackout);
    void poseFrame(int frame) override;
};

} // namespace zorvath::art
