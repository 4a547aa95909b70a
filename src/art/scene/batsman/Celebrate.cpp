/*
 * Keys a clip that lifts the bat overhead, then alternates between two raised poses and holds the
 * lower one to the end.
 */
#include "art/scene/batsman/Celebrate.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();

    BatsmanPose high = stand;
    high.grip = { 14, -270 };
    high.batAngle = -92;
    high.batLength = 0.95;
    high.batFace = 1;
    high.chestOpen = 0.9;
    high.headOffset.y -= 3;
    high.backElbow = -1;
    BatsmanPose higher = high;
    // Hip and feet rise by the same 8, so the body lifts as a whole; y runs down, so subtracting
    // raises.
    higher.hip.y -= 8;
    higher.frontFoot.y -= 8;
    higher.backFoot.y -= 8;
    higher.grip.y -= 12;
    return { { 1, stand }, { 6, BatsmanClip::turning(stand, high) }, { 10, high }, { 14, higher }, { 18, high },
        { 22, higher }, { 26, high }, { Celebrate::FRAMES, high } };
}

} // namespace

Celebrate::Celebrate()
    : BatsmanClip(FRAMES, {}, keys())
{ }

} // namespace zorvath::art
