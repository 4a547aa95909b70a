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
    lift.frontFoot = { -4, -20 };
    lift.chestOpen = 0.15;
    lift.hipTurn = 0.1;

    BatsmanPose hit = stand;
    // A long stride down the pitch, the front knee bent and the head over it.
    hit.frontFoot = { 12, -36 };
    hit.backFoot = { 4, 4 };
    hit.hip = { 4, -108 };
    hit.torsoLean = 10;
    hit.headOffset = { hit.headOffset.x + 4, hit.headOffset.y + 4 };
    hit.chestOpen = 0.25;
    hit.hipTurn = 0.2;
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
    finish.chestOpen = 0.65;
    finish.hipTurn = 0.45;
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
