/*
 * Shuts the eye by blending the straight pose into the closed one.
 */
#include "art/scene/machine/VaridovuzeFaceClosing.h"

namespace zorvath::art {

VaridovuzeFaceClosing::VaridovuzeFaceClosing()
    : VaridovuzeFaceArt(FRAME_COUNT, {}, false)
{ }

FacePose VaridovuzeFaceClosing::poseAt(int frame)
{
    // Lids speed up as they shut.
    const double t = static_cast<double>(frame - 1) / (FRAME_COUNT - 1);
    // Frame 4 is a third through: 0.044 + 0.2 gives a weight of 0.244.
    return FacePose::blend(facepose::STRAIGHT, facepose::CLOSED, t * t * 0.4 + t * 0.6);
}

void VaridovuzeFaceClosing::poseFrame(int frame)
{
    showPose(poseAt(frame));
}

} // namespace zorvath::art
