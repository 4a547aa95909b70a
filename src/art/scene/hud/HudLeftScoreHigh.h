#pragma once

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

namespace zorvath::art {

// The burst around the score panel at a new best score; its last frame is empty, since the
// clip stays on it for good.
class HudLeftScoreHigh : public platform::TimelineClip {
public:
    HudLeftScoreHigh();

    static constexpr int FRAMES { 24 };

protected:
    void poseFrame(int frame) override;

private:
    platform::Shape burst_;
};

} // namespace zorvath::art
