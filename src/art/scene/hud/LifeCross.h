#pragma once

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

namespace zorvath::art {

// A red cross struck over one life, drawn in the lives panel's own space at (x, y); the first
// frame shows nothing and the last the full cross.
class LifeCross : public platform::TimelineClip {
public:
    LifeCross(double x, double y);

    static constexpr int FRAMES { 8 };

protected:
    void poseFrame(int frame) override;

private:
    double x_;
    double y_;
    platform::Shape strokes_;
};

} // namespace zorvath::art
