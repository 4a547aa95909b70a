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
    // Back onto the back foot, which then stays planted as the body swivels round it.
    lift.backFoot = { 18, 4 };
    lift.chestOpen = 0.4;
    lift.hipTurn = 0.3;

    BatsmanPose hit = lift;
    hit.torsoLean = -4;
    hit.chestOpen = 0.85;
    hit.hipTurn = 0.7;
    hit.frontFoot = { -26, 2 };
    hit.batAngle = 5;
    hit.batLength = 0.5;
    hit.batFace = 0.9;
    hit = BatsmanClip::meeting(hit, PULL_CONTACT);

    BatsmanPose through = hit;
    through.grip = { -24, -148 };
    through.batAngle = 180;
    through.batLength = 0.9;
    through.chestOpen = 1;
    through.hipTurn = 0.9;
    through.frontFoot = { -34, 6 };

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
