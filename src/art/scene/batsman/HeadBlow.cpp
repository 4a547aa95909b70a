/*
 * Keys a fall through three poses, each copied from the one before, so a field left unset carries
 * on: frontElbow stays 1 from struck to the end.
 */
#include "art/scene/batsman/HeadBlow.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();

    BatsmanPose struck = stand;
    struck.headOffset = { stand.headOffset.x - 10, stand.headOffset.y + 4 };
    struck.torsoLean = -14;
    struck.chestOpen = 0.8;
    struck.grip = { -30, -190 };
    struck.batAngle = -150;
    struck.batLength = 0.7;
    struck.frontElbow = 1;

    BatsmanPose reel = struck;
    reel.hip = { -8, -104 };
    reel.torsoLean = -20;
    reel.frontFoot = { -26, -4 };
    reel.grip = { -40, -150 };
    reel.batAngle = 160;

    BatsmanPose down = reel;
    down.hip = { -4, -80 };
    down.torsoLean = 12;
    // Blended by poseAt, this flag switches halfway between keys 14 and 24, at frame 19.
    down.backKneeDown = true;
    down.backFoot = { 12, -4 };
    // Measured from the stance again, so the offset given to struck does not add to this one.
    down.headOffset = { stand.headOffset.x + 6, stand.headOffset.y + 10 };
    down.grip = { 10, -96 };
    down.batAngle = 70;
    down.batLength = 0.9;
    down.chestOpen = 0.6;
    return { { 1, stand }, { 4, struck }, { 14, reel }, { 24, down }, { HeadBlow::FRAMES, down } };
}

} // namespace

HeadBlow::HeadBlow()
    : BatsmanClip(FRAMES, {}, keys())
{ }

} // namespace zorvath::art
