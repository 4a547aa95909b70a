#include "art/scene/batsman/Offdrive0.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();

    BatsmanPose lift = BatsmanClip::backLift(stand);
    lift.frontFoot = { -4, -20 };
    lift.chestOpen = 0.15;
    lift.hipTurn = 0.1;

    // A long stride towards the ball, the head over the front knee and the full face of the bat
    // coming down straight.
    BatsmanPose hit = stand;
    hit.frontFoot = { 26, -36 };
    hit.backFoot = { 4, 4 };
    hit.hip = { 14, -108 };
    hit.torsoLean = 18;
    hit.headOffset = { hit.headOffset.x + 4, hit.headOffset.y + 4 };
    hit.chestOpen = 0.25;
    hit.hipTurn = 0.2;
    hit.batFace = 1;
    hit = BatsmanClip::meeting(hit, { 487.1, 288.5 }, 75, 0.6);

    // The follow-through climbs straight up after the ball, the bat high over the head.
    BatsmanPose finish = hit;
    finish.grip = { 28, -214 };
    finish.batAngle = -76;
    finish.batLength = 0.85;
    finish.batFace = 0.8;
    finish.chestOpen = 0.55;
    finish.hipTurn = 0.4;
    finish.torsoLean = 6;
    finish.frontElbow = 1;
    return BatsmanClip::shotKeys(lift, hit, finish);
}

} // namespace

Offdrive0::Offdrive0()
    : BatsmanClip(SHOT_FRAMES, {}, keys())
{ }

} // namespace zorvath::art
