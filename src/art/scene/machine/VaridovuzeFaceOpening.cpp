#include "art/scene/machine/VaridovuzeFaceOpening.h"

#include <cmath>

namespace zorvath::art {

VaridovuzeFaceOpening::VaridovuzeFaceOpening()
    : VaridovuzeFaceArt(FRAME_COUNT, {}, false)
{ }

FacePose VaridovuzeFaceOpening::poseAt(int frame)
{
    // The lids snap open a touch too wide, then settle.
    const double t = static_cast<double>(frame - 1) / (FRAME_COUNT - 1);
    const double overshoot = std::sin(t * M_PI) * 0.25 * t;
    return FacePose::blend(facepose::CLOSED, facepose::STRAIGHT, t + overshoot);
}

void VaridovuzeFaceOpening::poseFrame(int frame)
{
    showPose(poseAt(frame));
}

} // namespace zorvath::art
