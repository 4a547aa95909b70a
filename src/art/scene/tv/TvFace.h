#pragma once

#include "art/scene/machine/VaridovuzeFaceClosing.h"
#include "art/scene/machine/VaridovuzeFaceOpening.h"
#include "platform/Shape.h"
#include "platform/TimelineClip.h"

namespace zorvath::art {

// The bowling machine's face in close-up on a TV, centred on (0, 0): the four expressions one
// frame each, then the eye closing from "closing" and opening again from "closed" to the end.
// `eyeColour` is tinted flat with the pace, so the eye's shape is all in its transparency.
class TvFace : public platform::TimelineClip {
public:
    explicit TvFace(bool blackout);

    [[nodiscard]] platform::Shape& eyeColour() { return eye_; }

    // The machine's own closing and opening art run as many frames, so the machine and both
    // TVs blink together.
    static constexpr int CLOSING_FRAMES { VaridovuzeFaceClosing::FRAME_COUNT };
    static constexpr int OPENING_FRAMES { VaridovuzeFaceOpening::FRAME_COUNT };
    static constexpr int CLOSING_FRAME { 5 };
    static constexpr int CLOSED_FRAME { CLOSING_FRAME + CLOSING_FRAMES };
    static constexpr int FRAMES { CLOSED_FRAME + OPENING_FRAMES - 1 };

    static constexpr double HALF_WIDTH { 38 };
    static constexpr double HALF_HEIGHT { 27 };

protected:
    void poseFrame(int frame) override;

private:
    bool blackout_;
    platform::Shape plate_;
    platform::Shape socket_;
    platform::Shape eye_;
    platform::Shape lids_;
    platform::Shape features_;
};

} // namespace zorvath::art
