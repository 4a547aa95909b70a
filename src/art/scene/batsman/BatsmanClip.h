#pragma once

#include "art/SceneAnchors.h"
#include "art/scene/batsman/BatsmanPose.h"

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

#include <vector>

namespace zorvath::art {

// A pre-rendered batsman animation: the figure posed from key poses, registration point at his
// feet (the layout's `batsman` placement).
class BatsmanClip : public platform::TimelineClip {
public:
    BatsmanClip(int totalFrames, std::vector<platform::FrameLabel> labels, std::vector<PoseKey> keys);

    [[nodiscard]] BatsmanPose pose(int frame) const { return poseAt(keys_, frame); }

    // "Stance" frame 1: where every animation starts or ends.
    [[nodiscard]] static BatsmanPose standing();
    // A point of the stage in the batsman's own space.
    [[nodiscard]] static Point2 local(NativePoint point);
    // Halfway between two poses with the bat swinging through a line pointing at the viewer, so
    // a backlift or a follow-through turns the bat rather than sweeping it flat across.
    [[nodiscard]] static BatsmanPose turning(const BatsmanPose& from, const BatsmanPose& to);
    // `pose` with the grip moved so that the bat's sweet spot meets `contact` (a stage point).
    [[nodiscard]] static BatsmanPose meeting(BatsmanPose pose, NativePoint contact);
    // The same with the bat held at `angle` degrees and foreshortened to `length`.
    [[nodiscard]] static BatsmanPose meeting(BatsmanPose pose, NativePoint contact, double angle, double length);

    // `pose` with the bat lifted high over the back shoulder, its toe up and away from the
    // bowling machine, so the ball is seen leaving it.
    [[nodiscard]] static BatsmanPose backLift(BatsmanPose pose);
    // The keys of a shot: from the stance up into `lift`, down through the ball at `hit` on the
    // contact frame and on to `finish`, held to the end.
    [[nodiscard]] static std::vector<PoseKey> shotKeys(
        const BatsmanPose& lift, const BatsmanPose& hit, const BatsmanPose& finish);

    static constexpr int SHOT_FRAMES { 36 };
    // The frame on which every shot's bat meets the ball (11/48 s in at 48 fps).
    static constexpr int CONTACT_FRAME { 12 };

protected:
    void poseFrame(int frame) override;

private:
    std::vector<PoseKey> keys_;
    platform::Shape figure_;
};

} // namespace zorvath::art
