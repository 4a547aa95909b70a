#include "art/scene/batsman/Swab0.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();

    BatsmanPose lift = BatsmanClip::backLift(stand);
    lift.chestOpen = 0.3;
    lift.torsoLean = 4;

    // A flat, low swat across the line of a ball at the pads.
    BatsmanPose hit = stand;
    hit.torsoLean = 6;
    hit.hip = { 4, -116 };
    hit.chestOpen = 0.85;
    hit.hipTurn = 0.6;
    hit.frontFoot = { -24, -4 };
    hit.batFace = 1;
    hit = BatsmanClip::meeting(hit, { 466.6, 278.5 }, -6, 0.68);

    // Heaved up and over to the leg side, finishing high behind the head.
    BatsmanPose finish = hit;
    finish.grip = { -6, -204 };
    finish.batAngle = -114;
    finish.batLength = 0.9;
    finish.batFace = 0.7;
    finish.chestOpen = 1;
    finish.hipTurn = 0.85;
    finish.torsoLean = -10;
    finish.frontFoot = { -30, -3 };
    finish.frontElbow = 1;
    return BatsmanClip::shotKeys(lift, hit, finish);
}

} // namespace

Swab0::Swab0()
    : BatsmanClip(SHOT_FRAMES, {}, keys())
{ }

} // namespace zorvath::art
