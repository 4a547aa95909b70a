#pragma once

#include <vector>

namespace zorvath::art {

struct Point2 {
    double x { 0 };
    double y { 0 };
};

// The batsman's body for one frame, in his own space: (0, 0) between his feet, y down, native
// units. Seen from behind, a right-hander facing the off side (to the right).
struct BatsmanPose {
    Point2 hip { -2, -126 };
    // Degrees the torso leans from upright; positive tips the shoulders to the right.
    double torsoLean { 4 };
    // 0 side-on (narrow shoulders from behind) to 1 square on (the whole back shows).
    double chestOpen { 0.45 };
    // The same for the hips: they turn less and later than the shoulders.
    double hipTurn { 0.3 };
    // Degrees the shoulder line tilts; positive drops the right shoulder.
    double shoulderTilt { 0 };
    Point2 headOffset { 9, -30 };
    Point2 frontFoot { -11, -5 };
    Point2 backFoot { 7, 0 };
    // A knee pinned in place (the sweep's knee on the turf) instead of the leg bending freely.
    bool backKneeDown { false };
    // Top of the grip, where the upper hand holds the bat.
    Point2 grip { 22, -122 };
    // Direction from the grip towards the toe: 0 points right, 90 straight down.
    double batAngle { 78 };
    // Foreshortening of the bat pointing into the scene: 1 full length.
    double batLength { 0.92 };
    // 1 shows the broad face or back of the blade, 0 its edge.
    double batFace { 0.6 };
    // Which way each elbow bends: +1 outwards to the right, -1 to the left.
    double frontElbow { -1 };
    double backElbow { 1 };
};

// One pose at a frame; frames in between blend with an ease in and out.
struct PoseKey {
    int frame { 1 };
    BatsmanPose pose;
};

[[nodiscard]] BatsmanPose blendPoses(const BatsmanPose& from, const BatsmanPose& to, double t);
// The pose at `frame` of a list of keys in frame order; before the first and after the last
// key the nearest one holds.
[[nodiscard]] BatsmanPose poseAt(const std::vector<PoseKey>& keys, int frame);

} // namespace zorvath::art
