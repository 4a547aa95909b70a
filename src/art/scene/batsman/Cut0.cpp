#include "art/scene/batsman/Cut0.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();

    BatsmanPose lift = stand;
    lift.grip = { 34, -182 };
    lift.batAngle = -55;
    lift.batLength = 0.85;
    // Back and across: the back foot steps towards the off stump and the viewer.
    lift.backFoot = { 24, 4 };
    lift.chestOpen = 0.3;
    lift.hipTurn = 0.2;

    BatsmanPose hit = stand;
    hit.torsoLean = 12;
    hit.hip = { 8, -118 };
    hit.chestOpen = 0.6;
    hit.hipTurn = 0.45;
    hit.backFoot = { 34, 8 };
    hit.frontFoot = { 2, -2 };
    hit.batAngle = 15;
    hit.batLength = 0.55;
    hit.batFace = 0.9;
    hit = BatsmanClip::meeting(hit, CUT_CONTACT);

    BatsmanPose through = hit;
    through.grip = { 46, -132 };
    through.batAngle = 55;
    through.batLength = 0.9;

    BatsmanPose finish = through;
    finish.torsoLean = 9;
    finish.grip = { 36, -160 };
    finish.batAngle = 10;
    finish.batLength = 0.85;
    finish.chestOpen = 0.75;
    finish.hipTurn = 0.55;
    return { { 1, stand }, { 4, BatsmanClip::turning(stand, lift) }, { 6, lift }, { 9, blendPoses(lift, hit, 0.55) },
        { BatsmanClip::CONTACT_FRAME, hit }, { 20, through }, { 30, finish }, { BatsmanClip::SHOT_FRAMES, finish } };
}

} // namespace

Cut0::Cut0()
    : BatsmanClip(SHOT_FRAMES, {}, keys())
{ }

} // namespace zorvath::art
