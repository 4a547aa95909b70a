#include "art/scene/batsman/Sweep0.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();

    BatsmanPose lift = BatsmanClip::backLift(stand);
    lift.hip = { -6, -100 };
    lift.frontFoot = { -26, -14 };

    // Down on the back knee, the front leg stretched out, the bat swept low and flat along the
    // turf.
    BatsmanPose hit = stand;
    hit.hip = { 2, -62 };
    hit.torsoLean = 24;
    hit.headOffset = { hit.headOffset.x + 6, hit.headOffset.y + 6 };
    hit.backKneeDown = true;
    hit.backFoot = { 14, -6 };
    hit.frontFoot = { -36, -18 };
    hit.chestOpen = 0.5;
    hit.hipTurn = 0.35;
    hit.batFace = 1;
    hit = BatsmanClip::meeting(hit, { 463.2, 301.1 }, -2.5, 0.89);
    lift.backKneeDown = true;
    lift.backFoot = hit.backFoot;

    // Swept round behind square, still low, the bat level on the leg side.
    BatsmanPose finish = hit;
    finish.grip = { -24, -96 };
    finish.batAngle = 185;
    finish.batLength = 0.9;
    finish.batFace = 0.7;
    finish.chestOpen = 0.85;
    finish.hipTurn = 0.6;
    finish.torsoLean = 10;
    return BatsmanClip::shotKeys(lift, hit, finish);
}

} // namespace

Sweep0::Sweep0()
    : BatsmanClip(SHOT_FRAMES, {}, keys())
{ }

} // namespace zorvath::art
