#include "art/scene/batsman/Glance0.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();

    BatsmanPose lift = BatsmanClip::backLift(stand);
    lift.frontFoot = { -14, -10 };

    // A near upright bat angled across the line, turning the ball off its pads to leg.
    BatsmanPose hit = stand;
    hit.frontFoot = { -4, -15 };
    hit.hip = { 8, -120 };
    hit.torsoLean = 12;
    hit.chestOpen = 0.35;
    hit.hipTurn = 0.3;
    hit.batFace = 1;
    hit = BatsmanClip::meeting(hit, { 458.5, 272 }, 92, 0.55);

    // The wrists roll the face over and the bat follows the ball round to fine leg.
    BatsmanPose finish = hit;
    finish.grip = { -4, -150 };
    finish.batAngle = 178;
    finish.batLength = 0.85;
    finish.batFace = 0.2;
    finish.chestOpen = 0.55;
    finish.hipTurn = 0.45;
    finish.torsoLean = -3;
    return BatsmanClip::shotKeys(lift, hit, finish);
}

} // namespace

Glance0::Glance0()
    : BatsmanClip(SHOT_FRAMES, {}, keys())
{ }

} // namespace zorvath::art
