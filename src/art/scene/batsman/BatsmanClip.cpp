#include "art/scene/batsman/BatsmanClip.h"

#include "art/GameLayoutValues.h"
#include "art/scene/batsman/BatsmanFigure.h"

namespace zorvath::art {

BatsmanClip::BatsmanClip(int totalFrames, std::vector<platform::FrameLabel> labels, std::vector<PoseKey> keys)
    : TimelineClip(totalFrames, std::move(labels))
    , keys_(std::move(keys))
{
    addChild(figure_);
}

BatsmanPose BatsmanClip::standing()
{
    BatsmanPose pose;
    pose.hip = { -2, -118 };
    pose.torsoLean = 2;
    pose.chestOpen = 0.2;
    pose.hipTurn = 0.15;
    // Hands together by the back thigh, the bat grounded by the back toe.
    pose.grip = { 11, -114 };
    pose.batAngle = 84;
    pose.batLength = 1.0;
    // The helmet sits on the head anchor the ball paths aim their blows at.
    const Point2 head = local(BATSMAN_HEAD);
    const Point2 neck = BatsmanFigure::neckBase(pose);
    pose.headOffset = { head.x - neck.x, head.y - neck.y };
    return pose;
}

Point2 BatsmanClip::local(NativePoint point)
{
    return { (point.x - layout::BATSMAN.x) / layout::BATSMAN.scaleX,
        (point.y - layout::BATSMAN.y) / layout::BATSMAN.scaleY };
}

BatsmanPose BatsmanClip::turning(const BatsmanPose& from, const BatsmanPose& to)
{
    BatsmanPose pose = blendPoses(from, to, 0.5);
    pose.batLength = 0.3;
    pose.batFace = 0.9;
    return pose;
}

BatsmanPose BatsmanClip::meeting(BatsmanPose pose, NativePoint contact)
{
    pose.grip = BatsmanFigure::gripFor(pose, local(contact));
    return pose;
}

BatsmanPose BatsmanClip::meeting(BatsmanPose pose, NativePoint contact, double angle, double length)
{
    pose.batAngle = angle;
    pose.batLength = length;
    return meeting(pose, contact);
}

BatsmanPose BatsmanClip::backLift(BatsmanPose pose)
{
    pose.grip = { 22, -180 };
    pose.batAngle = -118;
    pose.batLength = 0.85;
    pose.batFace = 0.6;
    return pose;
}

std::vector<PoseKey> BatsmanClip::shotKeys(const BatsmanPose& lift, const BatsmanPose& hit, const BatsmanPose& finish)
{
    const BatsmanPose stand = standing();
    // The bat comes down on the ball turning through a line at the viewer, so it never sweeps
    // flat across the machine.
    return { { 1, stand }, { 4, turning(stand, lift) }, { 6, lift }, { 9, turning(lift, hit) }, { CONTACT_FRAME, hit },
        { 20, blendPoses(hit, finish, 0.65) }, { 30, finish }, { SHOT_FRAMES, finish } };
}

void BatsmanClip::poseFrame(int frame)
{
    figure_.graphics().clear();
    BatsmanFigure::draw(figure_.graphics(), pose(frame));
}

} // namespace zorvath::art
