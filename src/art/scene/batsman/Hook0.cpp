#include "art/scene/batsman/Hook0.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();

    BatsmanPose lift = BatsmanClip::backLift(stand);
    lift.backFoot = { 20, 4 };
    lift.torsoLean = -2;
    lift.chestOpen = 0.45;
    lift.hipTurn = 0.3;

    // Up on the back foot, the hands high, rolling the bat down over a ball at the shoulder.
    BatsmanPose hit = lift;
    hit.torsoLean = 8;
    hit.hip = { 8, -130 };
    hit.chestOpen = 0.85;
    hit.hipTurn = 0.75;
    hit.frontFoot = { -24, 0 };
    hit.headOffset = { hit.headOffset.x - 6, hit.headOffset.y };
    hit.batFace = 0.9;
    hit = BatsmanClip::meeting(hit, { 465.7, 223.9 }, 96, 0.85);

    // Swivelled round to square leg, the bat wrapped high over the front shoulder.
    BatsmanPose finish = hit;
    finish.grip = { -20, -196 };
    finish.batAngle = 218;
    finish.batLength = 0.9;
    finish.chestOpen = 1;
    finish.hipTurn = 0.95;
    finish.frontFoot = { -32, 4 };
    finish.torsoLean = -9;
    finish.frontElbow = 1;
    return BatsmanClip::shotKeys(lift, hit, finish);
}

} // namespace

Hook0::Hook0()
    : BatsmanClip(SHOT_FRAMES, {}, keys())
{ }

} // namespace zorvath::art
