#include "art/scene/batsman/Sweep0.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();

    BatsmanPose lift = stand;
    lift.grip = { 34, -170 };
    lift.batAngle = -60;
    lift.batLength = 0.85;
    lift.hip = { -6, -100 };
    lift.frontFoot = { -26, -14 };

    BatsmanPose hit = stand;
    // Down on the back knee, the front leg stretched out, the bat swept low along the turf.
    hit.hip = { -6, -62 };
    hit.torsoLean = 24;
    hit.headOffset = { hit.headOffset.x + 6, hit.headOffset.y + 6 };
    hit.backKneeDown = true;
    hit.backFoot = { 14, -6 };
    hit.frontFoot = { -36, -18 };
    hit.chestOpen = 0.5;
    hit.hipTurn = 0.35;
    hit.batAngle = 16;
    hit.batLength = 0.85;
    hit.batFace = 0.8;
    hit = BatsmanClip::meeting(hit, SWEEP_CONTACT);
    lift.backKneeDown = true;
    lift.backFoot = hit.backFoot;

    BatsmanPose through = hit;
    through.grip = { -10, -78 };
    through.batAngle = 172;
    through.batLength = 0.9;
    through.chestOpen = 0.85;
    through.hipTurn = 0.6;

    BatsmanPose finish = through;
    finish.grip = { -20, -100 };
    finish.batAngle = 215;
    finish.torsoLean = 10;
    return { { 1, stand }, { 4, BatsmanClip::turning(stand, lift) }, { 6, lift }, { BatsmanClip::CONTACT_FRAME, hit },
        { 20, through }, { 30, finish }, { BatsmanClip::SHOT_FRAMES, finish } };
}

} // namespace

Sweep0::Sweep0()
    : BatsmanClip(SHOT_FRAMES, {}, keys())
{ }

} // namespace zorvath::art
