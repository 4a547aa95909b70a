#include "art/scene/batsman/Cut0.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();

    // Back and across: the back foot steps towards the off stump and the viewer.
    BatsmanPose lift = BatsmanClip::backLift(stand);
    lift.backFoot = { 24, 4 };
    lift.chestOpen = 0.3;
    lift.hipTurn = 0.2;

    // A flat bat slashed out at the ball as it passes the off stump.
    BatsmanPose hit = stand;
    hit.torsoLean = 16;
    hit.hip = { 12, -116 };
    hit.chestOpen = 0.6;
    hit.hipTurn = 0.45;
    hit.backFoot = { 36, 8 };
    hit.frontFoot = { 4, -2 };
    hit.batFace = 1;
    hit = BatsmanClip::meeting(hit, { 489.4, 270.8 }, 3, 0.51);

    // Out towards point and up: the toe finishes high on the off side.
    BatsmanPose finish = hit;
    finish.torsoLean = 10;
    finish.grip = { 52, -178 };
    finish.batAngle = -38;
    finish.batLength = 0.85;
    finish.batFace = 0.7;
    finish.chestOpen = 0.75;
    finish.hipTurn = 0.55;
    return BatsmanClip::shotKeys(lift, hit, finish);
}

} // namespace

Cut0::Cut0()
    : BatsmanClip(SHOT_FRAMES, {}, keys())
{ }

} // namespace zorvath::art
