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
    lift.hip = { -4, -104 };
    lift.frontFoot = { -24, -7 };

    BatsmanPose hit = stand;
    hit.hip = { -8, -84 };
    hit.torsoLean = 16;
    hit.backKneeDown = true;
    hit.backFoot = { 14, -4 };
    hit.frontFoot = { -28, -8 };
    hit.batAngle = 25;
    hit.batLength = 0.55;
    hit.batFace = 0.8;
    hit = BatsmanClip::meeting(hit, SWEEP_CONTACT);
    lift.backKneeDown = true;
    lift.backFoot = hit.backFoot;

    BatsmanPose through = hit;
    through.grip = { -20, -112 };
    through.batAngle = 180;
    through.batLength = 0.9;
    through.chestOpen = 0.8;

    BatsmanPose finish = through;
    finish.grip = { -26, -126 };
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
