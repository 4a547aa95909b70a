/*
 * Keys the batsman sinking from the standing pose into a slump by frame 12.
 */
#include "art/scene/batsman/Sad.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();

    BatsmanPose slump = stand;
    slump.headOffset = { stand.headOffset.x - 4, stand.headOffset.y + 12 };
    slump.torsoLean = 8;
    slump.hip = { -2, -114 };
    slump.chestOpen = 0.7;
    slump.grip = { 28, -110 };
    slump.batAngle = 72;
    slump.batLength = 1;
    slump.batFace = 0.4;
    BatsmanPose drag = slump;
    drag.grip = { 24, -112 };
    drag.batAngle = 66;
    // The bat sags on until frame 22; the repeated pose then holds it to frame 30, without
    // returning to the stand.
    return { { 1, stand }, { 12, slump }, { 22, drag }, { Sad::FRAMES, drag } };
}

} // namespace

Sad::Sad()
    : BatsmanClip(FRAMES, {}, keys())
{ }

} // namespace zorvath::art
