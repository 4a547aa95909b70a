#pragma once

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

namespace zorvath::art {

// A six through the right TV: a white flash, the glass cracking out from the impact, sparks
// and the picture failing. Registered at the stage centre; the left TV shows it mirrored.
class TVSmashed : public platform::TimelineClip {
public:
    TVSmashed();

    static constexpr int FRAMES { 40 };

protected:
    void poseFrame(int frame) override;

private:
    platform::Shape dead_;
    platform::Shape cracks_;
    platform::Shape sparks_;
    platform::Shape flash_;
};

} // namespace zorvath::art
