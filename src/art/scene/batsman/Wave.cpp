#include "art/scene/batsman/Wave.h"

namespace zorvath::art {
namespace {

BatsmanPose aloft(const BatsmanPose& stand, double batAngle)
{
    BatsmanPose pose = stand;
    // Raised beside the helmet, not over it: both arms pass to its off side.
    pose.grip = { 62, -240 };
    pose.batAngle = batAngle;
    pose.batLength = 0.95;
    pose.batFace = 0.9;
    pose.chestOpen = 0.7;
    pose.torsoLean = 2;
    pose.headOffset.y -= 2;
    pose.backElbow = 1;
    return pose;
}

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();
    return { { 1, stand }, { 8, aloft(stand, -95) }, { 12, aloft(stand, -125) }, { 16, aloft(stand, -65) },
        { 20, aloft(stand, -125) }, { 24, aloft(stand, -65) }, { 28, aloft(stand, -95) }, { Wave::FRAMES, stand } };
}

} // namespace

Wave::Wave()
    : BatsmanClip(FRAMES, {}, keys())
{ }

} // namespace zorvath::art
