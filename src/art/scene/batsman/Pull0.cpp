#include "art/scene/batsman/Pull0.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();

    // Back onto the back foot, which then stays planted as the body swivels round it.
    BatsmanPose lift = BatsmanClip::backLift(stand);
    lift.backFoot = { 18, 4 };
    lift.chestOpen = 0.4;
    lift.hipTurn = 0.3;

    // The bat comes down across a ball at the waist, the toe turned over it to keep it down.
    BatsmanPose hit = lift;
    hit.torsoLean = 10;
    hit.hip = { 10, -120 };
    hit.chestOpen = 0.85;
    hit.hipTurn = 0.7;
    hit.frontFoot = { -26, 2 };
    hit.batFace = 0.9;
    hit = BatsmanClip::meeting(hit, { 471.5, 255.6 }, 85, 0.77);

    // Swivelled round to leg, the bat carried through level with the shoulders.
    BatsmanPose finish = hit;
    finish.grip = { -26, -166 };
    finish.batAngle = 196;
    finish.batLength = 0.9;
    finish.batFace = 0.7;
    finish.chestOpen = 1;
    finish.hipTurn = 0.9;
    finish.frontFoot = { -34, 6 };
    finish.torsoLean = -6;
    return BatsmanClip::shotKeys(lift, hit, finish);
}

} // namespace

Pull0::Pull0()
    : BatsmanClip(SHOT_FRAMES, {}, keys())
{ }

} // namespace zorvath::art
