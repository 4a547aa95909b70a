#include "art/scene/batsman/Pull0.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();

    BatsmanPose lift = stand;
    lift.grip = { 38, -188 };
    lift.batAngle = -30;
    lift.batLength = 0.85;
    lift.backFoot = { 20, 2 };
    lift.chestOpen = 0.5;

    BatsmanPose hit = lift;
    hit.torsoLean = -4;
    hit.chestOpen = 0.8;
    hit.batAngle = 5;
    hit.batLength = 0.5;
    hit.batFace = 0.9;
    hit = BatsmanClip::meeting(hit, PULL_CONTACT);

    BatsmanPose through = hit;
    through.grip = { -24, -148 };
    through.batAngle = 180;
    through.batLength = 0.9;
    through.chestOpen = 0.9;

    BatsmanPose finish = through;
    finish.grip = { -28, -152 };
    finish.batAngle = 158;
    finish.torsoLean = -6;
    return { { 1, stand }, { 4, BatsmanClip::turning(stand, lift) }, { 6, lift }, { 9, blendPoses(lift, hit, 0.55) },
        { BatsmanClip::CONTACT_FRAME, hit }, { 20, through }, { 30, finish }, { BatsmanClip::SHOT_FRAMES, finish } };
}

} // namespace

Pull0::Pull0()
    : BatsmanClip(SHOT_FRAMES, {}, keys())
{ }

} // namespace zorvath::art
