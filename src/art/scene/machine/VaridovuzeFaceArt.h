#pragma once

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

#include <string>
#include <vector>

namespace zorvath::art {

// How the machine's single eye looks on one frame.
struct FacePose {
    // Opening of the lids at the eye's middle: 0 shut, 1 wide open.
    double upperLid { 0.6 };
    double lowerLid { 0.75 };
    // Slant of the upper lid: positive lowers its middle (a scowl), negative its right side.
    double scowl { 0 };
    double slant { 0 };
    // The lower lid's upward curve (a sly squint).
    double squint { 0 };
    // The brow plate's height above its rest and its V (positive lowers the middle).
    double browLift { 0 };
    double browV { 0 };
    double browTilt { 0 };
    double irisScale { 1 };

    // The pose `t` of the way from `a` to `b`.
    [[nodiscard]] static FacePose blend(const FacePose& a, const FacePose& b, double t);
};

namespace facepose {
inline constexpr FacePose STRAIGHT {};
inline constexpr FacePose FROWN { 0.45, 0.75, 0.55, 0, 0, -2, 0.55, 0, 0.95 };
inline constexpr FacePose SURPRISED { 1, 1, 0, 0, 0, 4, -0.25, 0, 1.15 };
inline constexpr FacePose SINISTER { 0.32, 0.5, 0, 0.35, 0.6, -1, 0, 0.35, 0.85 };
inline constexpr FacePose CLOSED { 0, 0, 0, 0, 0, -1.5, 0.15, 0, 1 };
} // namespace facepose

// The machine's face, drawn about its registration point (the middle of the face hole): a round
// plate with one glowing eye under armoured lids and a brow plate. `eyeColour` holds the glow and
// the iris only, so a flat tint colours the eye and nothing else; the pupil and the glint come from
// holes and alpha steps. Each face symbol derives from this and poses it frame by frame.
class VaridovuzeFaceArt : public platform::TimelineClip {
public:
    // Face plate radius: the body leaves a hole of about this size for it.
    static constexpr double PLATE_RADIUS = 18;

    [[nodiscard]] platform::Shape& eyeColour() { return eyeColour_; }

protected:
    VaridovuzeFaceArt(int totalFrames, std::vector<platform::FrameLabel> labels, bool blackout);

    void showPose(const FacePose& pose);

private:
    void drawEye(const FacePose& pose);
    void drawLids(const FacePose& pose);
    void drawBrow(const FacePose& pose);

    bool blackout_;
    platform::Shape& plate_;
    platform::Shape& eyeColour_;
    platform::Shape& lids_;
    platform::Shape& brow_;
};

} // namespace zorvath::art
