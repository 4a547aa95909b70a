/*
 * Finds the pose for one frame from a list of keyed poses: poseAt picks the two keys around the
 * frame, eases the time between them and has blendPoses mix their fields.
 */
#include "art/scene/batsman/BatsmanPose.h"

namespace zorvath::art {
namespace {

double mix(double a, double b, double t)
{
    return a + (b - a) * t;
}

Point2 mix(Point2 a, Point2 b, double t)
{
    return Point2 { mix(a.x, b.x, t), mix(a.y, b.y, t) };
}

} // namespace

BatsmanPose blendPoses(const BatsmanPose& from, const BatsmanPose& to, double t)
{
    BatsmanPose pose;
    pose.hip = mix(from.hip, to.hip, t);
    pose.torsoLean = mix(from.torsoLean, to.torsoLean, t);
    pose.chestOpen = mix(from.chestOpen, to.chestOpen, t);
    pose.hipTurn = mix(from.hipTurn, to.hipTurn, t);
    pose.shoulderTilt = mix(from.shoulderTilt, to.shoulderTilt, t);
    pose.headOffset = mix(from.headOffset, to.headOffset, t);
    pose.frontFoot = mix(from.frontFoot, to.frontFoot, t);
    pose.backFoot = mix(from.backFoot, to.backFoot, t);
    // A flag has no halfway value, so it switches once t reaches 0.5; the elbow signs do too, as
    // mixing -1 and 1 would pass through 0.
    pose.backKneeDown = t < 0.5 ? from.backKneeDown : to.backKneeDown;
    pose.grip = mix(from.grip, to.grip, t);
    // Degrees mix without wrapping: 170 to -170 swings back through 0, while 170 to 190 turns only
    // 20.
    pose.batAngle = mix(from.batAngle, to.batAngle, t);
    pose.batLength = mix(from.batLength, to.batLength, t);
    pose.batFace = mix(from.batFace, to.batFace, t);
    pose.frontElbow = t < 0.5 ? from.frontElbow : to.frontElbow;
    pose.backElbow = t < 0.5 ? from.backElbow : to.backElbow;
    return pose;
}

BatsmanPose poseAt(const std::vector<PoseKey>& keys, int frame)
{
    if (keys.empty())
        return BatsmanPose {};
    if (frame <= keys.front().frame)
        return keys.front().pose;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (frame <= keys[i].frame) {
            const PoseKey& a = keys[i - 1];
            const PoseKey& b = keys[i];
            // Here a.frame is below frame, so the divisor stays positive even when two keys share
            // a frame.
            const double t = static_cast<double>(frame - a.frame) / static_cast<double>(b.frame - a.frame);
            // Eased, 0.25 becomes 0.15625, while 0, 0.5 and 1 stay put.
            return blendPoses(a.pose, b.pose, t * t * (3 - 2 * t));
        }
    }
    return keys.back().pose;
}

} // namespace zorvath::art
