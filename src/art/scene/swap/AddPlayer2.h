#pragma once

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

namespace zorvath::art {

// The after-glow round the new batsman: rings spread from his feet and sparkles settle, gone by
// the last frame.
class AddPlayer2 : public platform::TimelineClip {
public:
    AddPlayer2();

    static constexpr int FRAMES { 15 };

protected:
    void poseFrame(int frame) override;

private:
    platform::Shape glow_;
};

} // namespace zorvath::art
