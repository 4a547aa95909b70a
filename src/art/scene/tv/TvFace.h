#pragma once

#include "art/scene/machine/VaridovuzeFaceArt.h"
#include "art/scene/machine/VaridovuzeFaceClosing.h"
#include "art/scene/machine/VaridovuzeFaceOpening.h"

namespace zorvath::art {

// The bowling machine's own face in close-up on a TV, centred on (0, 0): the four expressions one
// frame each, then the eye closing from "closing" and opening again from "closed" to the end.
// `eyeColour` is tinted flat with the pace, so the eye's shape is all in its transparency.
class TvFace : public VaridovuzeFaceArt {
public:
    explicit TvFace(bool blackout);

    // The machine's own closing and opening art run as many frames, so the machine and both
    // TVs blink together.
    static constexpr int CLOSING_FRAMES { VaridovuzeFaceClosing::FRAME_COUNT };
    static constexpr int OPENING_FRAMES { VaridovuzeFaceOpening::FRAME_COUNT };
    static constexpr int CLOSING_FRAME { 5 };
    static constexpr int CLOSED_FRAME { CLOSING_FRAME + CLOSING_FRAMES };
    static constexpr int FRAMES { CLOSED_FRAME + OPENING_FRAMES - 1 };

protected:
    void poseFrame(int frame) override;
};

} // namespace zorvath::art
