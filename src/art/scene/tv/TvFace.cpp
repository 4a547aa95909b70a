/*
 * Maps each frame to one face pose and hands it to showPose: four fixed expressions, then a blink
 * borrowed from the machine's closing and opening clips.
 */
#include "art/scene/tv/TvFace.h"

namespace zorvath::art {

TvFace::TvFace(bool blackout)
    : VaridovuzeFaceArt(FRAMES,
        { { "straight", 1 }, { "frown", 2 }, { "surprised", 3 }, { "sinister", 4 }, { "closing", CLOSING_FRAME },
            { "closed", CLOSED_FRAME } },
        blackout)
{ }

void TvFace::poseFrame(int frame)
{
    switch (frame) {
    case 1:
        showPose(facepose::STRAIGHT);
        return;
    case 2:
        showPose(facepose::FROWN);
        return;
    case 3:
        showPose(facepose::SURPRISED);
        return;
    case 4:
        showPose(facepose::SINISTER);
        return;
    // The borrowed poses count from 1: frame 5 takes closing pose 1, CLOSED_FRAME takes opening
    // pose 1 and the last frame takes the last opening pose.
    default:
        break;
    }
    // The machine's own blink, frame for frame.
    if (frame < CLOSED_FRAME)
        showPose(VaridovuzeFaceClosing::poseAt(frame - CLOSING_FRAME + 1));
    else
        showPose(VaridovuzeFaceOpening::poseAt(frame - CLOSED_FRAME + 1));
}

} // namespace zorvath::art
