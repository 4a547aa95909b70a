#pragma once

#include "platform/Shape.h"
#include "platform/TextField.h"
#include "platform/TimelineClip.h"

#include <cstdint>

namespace zorvath::art {

// The big result on a TV: 2, 3, 4, 6 or OUT, one labelled frame each, centred on (0, 0).
class ScoreHolder : public platform::TimelineClip {
public:
    explicit ScoreHolder(bool golden);

protected:
    void poseFrame(int frame) override;

private:
    platform::Shape glow_;
    platform::TextField* result_ { nullptr };
    platform::TextField* caption_ { nullptr };
};

} // namespace zorvath::art
