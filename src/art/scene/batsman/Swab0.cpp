#include "art/scene/batsman/Swab0.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();

    BatsmanPose lift = stand;
    lift.grip = { 40, -200 };
    lift.batAngle = -10;
    lift.batLength = 0.9;
    lift.chestOpen = 0.3;
    lift.torsoLean = 8;

    BatsmanPose hit = stand;
    hit.torsoLean = -8;
    hit.chestOpen = 0.85;
    hit.hipTurn = 0.6;
    hit.frontFoot = { -24, -4 };
    hit.batAngle = 30;
    hit.batLength = 0.45;
    hit.batFace = 0.8;
    hit = BatsmanClip::meeting(hit, SWAB_CONTACT);

    BatsmanPose through = hit;
    through.grip = { -30, -134 };
    through.batAngle = 190;
    through.batLength = 0.95;
    through.chestOpen = 1;
    through.hipTurn = 0.85;

    BatsmanPose finish = through;
    finish.grip = { -28, -132 };
    finish.batAngle = 122;
    finish.torsoLean = -10;
    finish.frontFoot = { -30, -3 };
    return { { 1, stand }, { 4, BatsmanClip::turning(stand, lift) }, { 6, lift }, { 9, blendPoses(lift, hit, 0.5) },
        { BatsmanClip::CONTACT_FRAME, hit }, { 20, through }, { 30, finish }, { BatsmanClip::SHOT_FRAMES, finish } };
}

} // namespace

Swab0::Swab0()
    : BatsmanClip(SHOT_FRAMES, {}, keys())
{ }

} // namespace zorvath::art
