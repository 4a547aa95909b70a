#include "art/scene/batsman/Glance0.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();

    BatsmanPose lift = stand;
    lift.grip = { 28, -160 };
    lift.batAngle = -80;
    lift.batLength = 0.8;
    lift.frontFoot = { -14, -10 };

    BatsmanPose hit = stand;
    hit.frontFoot = { -10, -15 };
    hit.hip = { -1, -120 };
    hit.torsoLean = 0;
    hit.chestOpen = 0.35;
    hit.hipTurn = 0.3;
    hit.batAngle = 100;
    hit.batLength = 0.7;
    hit.batFace = 1;
    hit = BatsmanClip::meeting(hit, GLANCE_CONTACT);

    BatsmanPose through = hit;
    // The wrists roll the face over: the blade turns to its edge as it guides the ball fine.
    through.grip = { 6, -122 };
    through.batAngle = 138;
    through.batLength = 0.8;
    through.batFace = 0.1;

    BatsmanPose finish = through;
    finish.grip = { -2, -146 };
    finish.batAngle = 150;
    finish.chestOpen = 0.55;
    finish.hipTurn = 0.45;
    finish.torsoLean = -3;
    return { { 1, stand }, { 4, BatsmanClip::turning(stand, lift) }, { 6, lift }, { BatsmanClip::CONTACT_FRAME, hit },
        { 20, through }, { 30, finish }, { BatsmanClip::SHOT_FRAMES, finish } };
}

} // namespace

Glance0::Glance0()
    : BatsmanClip(SHOT_FRAMES, {}, keys())
{ }

} // namespace zorvath::art
