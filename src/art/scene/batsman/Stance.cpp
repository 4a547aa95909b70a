/*
 * Keys the waiting batsman: bat taps down at frames 7 and 12, then a back lift held from 26 to 31,
 * ending on frame 1's pose.
 */
#include "art/scene/batsman/Stance.h"

namespace zorvath::art {
namespace {

std::vector<PoseKey> keys()
{
    const BatsmanPose stand = BatsmanClip::standing();
    BatsmanPose raised = stand;
    raised.grip.y -= 9;
    raised.batAngle = 72;
    BatsmanPose tapped = stand;
    tapped.grip.y += 2;

    BatsmanPose lifted = BatsmanClip::backLift(stand);
    lifted.chestOpen = 0.4;
    // LIFT_FRAME has to stay within 14 to 21 for these frame numbers to keep rising.
    return { { 1, stand }, { Stance::TAP_FRAME, stand }, { 5, raised }, { 7, tapped }, { 10, raised }, { 12, tapped },
        { Stance::LIFT_FRAME - 1, stand }, { Stance::LIFT_FRAME, stand }, { 22, BatsmanClip::turning(stand, lifted) },
        { 26, lifted }, { 31, lifted }, { 35, BatsmanClip::turning(lifted, stand) }, { Stance::FRAMES, stand } };
}

} // namespace

Stance::Stance()
    : BatsmanClip(FRAMES, { { "tap", TAP_FRAME }, { "lift", LIFT_FRAME } }, keys())
{ }

} // namespace zorvath::art
