#include "art/scene/batsman/Offdrive0.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();

    BatsmanPose lift = stand;
    lift.grip = { 30, -198 };
    lift.batAngle = -85;
    lift.batLength = 0.9;
    lift.frontFoot = { -10, -16 };
    lift.chestOpen = 0.35;

    BatsmanPose hit = stand;
    hit.frontFoot = { 2, -24 };
    hit.hip = { 3, -116 };
    hit.torsoLean = 8;
    hit.chestOpen = 0.35;
    hit.batAngle = 88;
    hit.batLength = 0.6;
    hit.batFace = 1;
    hit = BatsmanClip::meeting(hit, OFFDRIVE_CONTACT);

    BatsmanPose through = hit;
    through.grip = { 16, -172 };
    through.batAngle = -100;
    through.batLength = 0.85;

    BatsmanPose finish = through;
    finish.grip = { -8, -214 };
    finish.batAngle = -135;
    finish.chestOpen = 0.6;
    finish.torsoLean = 4;
    finish.frontElbow = 1;
    return { { 1, stand }, { 4, BatsmanClip::turning(stand, lift) }, { 6, lift }, { 9, blendPoses(lift, hit, 0.5) },
        { BatsmanClip::CONTACT_FRAME, hit }, { 20, through }, { 30, finish }, { BatsmanClip::SHOT_FRAMES, finish } };
}

} // namespace

Offdrive0::Offdrive0()
    : BatsmanClip(SHOT_FRAMES, {}, keys())
{ }

} // namespace zorvath::art
