/*
 * Turns a frame number into one of five fixed face poses and hands it to the base class to draw.
 * The labels and the pose lookup are static and share the same frame constants.
 */
#include "art/scene/machine/VaridovuzeFace.h"

#include "art/scene/machine/VaridovuzeFaceClosing.h"

namespace zorvath::art {

// After a skipped close the closing sequence is shown at "closed"'s time: it must be shut by then.
static_assert(VaridovuzeFace::CLOSED_FRAME >= VaridovuzeFaceClosing::FRAME_COUNT);

VaridovuzeFace::VaridovuzeFace()
    : VaridovuzeFace(false)
{ }

VaridovuzeFace::VaridovuzeFace(bool blackout)
    : VaridovuzeFaceArt(FRAME_COUNT, expressionLabels(), blackout)
{ }

std::vector<platform::FrameLabel> VaridovuzeFace::expressionLabels()
{
    return { { "straight", STRAIGHT_FRAME }, { "frown", FROWN_FRAME }, { "surprised", SURPRISED_FRAME },
        { "sinister", SINISTER_FRAME }, { "closed", CLOSED_FRAME } };
}

FacePose VaridovuzeFace::poseAt(int frame)
{
    // Tested from the last expression back, so a frame between two labels keeps the earlier pose:
    // frame 8 is still sinister, and anything below 3 is straight.
    if (frame >= CLOSED_FRAME)
        return facepose::CLOSED;
    if (frame >= SINISTER_FRAME)
        return facepose::SINISTER;
    if (frame >= SURPRISED_FRAME)
        return facepose::SURPRISED;
    if (frame >= FROWN_FRAME)
        return facepose::FROWN;
    return facepose::STRAIGHT;
}

void VaridovuzeFace::poseFrame(int frame)
{
    showPose(poseAt(frame));
}

} // namespace zorvath::art
