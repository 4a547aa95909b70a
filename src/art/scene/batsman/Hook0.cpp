#include "art/scene/batsman/Hook0.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();

    BatsmanPose lift = stand;
    lift.grip = { 36, -196 };
    lift.batAngle = -40;
    lift.batLength = 0.85;
    lift.backFoot = { 20, 4 };
    lift.torsoLean = -2;
    lift.chestOpen = 0.45;
    lift.hipTurn = 0.3;

    BatsmanPose hit = lift;
    hit.torsoLean = -6;
    hit.hip = { 0, -128 };
    hit.chestOpen = 0.85;
    hit.hipTurn = 0.75;
    hit.frontFoot = { -24, 0 };
    hit.headOffset = { hit.headOffset.x - 6, hit.headOffset.y };
    hit.batAngle = -5;
    hit.batLength = 0.6;
    hit.batFace = 0.9;
    hit = BatsmanClip::meeting(hit, HOOK_CONTACT);

    BatsmanPose through = hit;
    through.grip = { -18, -188 };
    through.batAngle = 195;
    through.batLength = 0.9;
    through.chestOpen = 1;
    through.hipTurn = 0.95;
    through.frontFoot = { -32, 4 };

    BatsmanPose finish = through;
    finish.grip = { -24, -204 };
    finish.batAngle = 215;
    finish.torsoLean = -9;
    finish.frontElbow = 1;
    return { { 1, stand }, { 4, BatsmanClip::turning(stand, lift) }, { 6, lift }, { 9, blendPoses(lift, hit, 0.6) },
        { BatsmanClip::CONTACT_FRAME, hit }, { 20, through }, { 30, finish }, { BatsmanClip::SHOT_FRAMES, finish } };
}

} // namespace

Hook0::Hook0()
    : BatsmanClip(SHOT_FRAMES, {}, keys())
{ }

} // namespace zorvath::art
