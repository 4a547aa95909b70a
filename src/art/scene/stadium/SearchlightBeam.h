#pragma once

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

#include <memory>

namespace zorvath::art::stadium {

// One searchlight beam swinging about its lamp. The swing is a whole period over the clip, so the
// last frame repeats the first; the middle frame shows the beam at its rest angle.
class SearchlightBeam : public platform::TimelineClip {
public:
    // `restAngle` and `swing` in degrees clockwise from straight up; the lamp at the clip's origin.
    SearchlightBeam(int frames, double restAngle, double swing);

    [[nodiscard]] double angleAt(int frame) const;
    // A beam of its own showing this one's pose at `frame`, at the origin.
    [[nodiscard]] std::unique_ptr<SearchlightBeam> posedAt(int frame) const;

protected:
    void poseFrame(int frame) override;

private:
    double restAngle_;
    double swing_;
    platform::Shape beam_;
};

} // namespace zorvath::art::stadium
