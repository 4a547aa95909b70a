#pragma once

#include "art/scene/stadium/TiersTextHolder.h"

#include "platform/TimelineClip.h"

#include <array>

namespace zorvath::art::stadium {

// The animated banner: four copies of the text in `textField1` to `textField4` marching along the
// tier, fading in and out at the ends. One loop moves each copy once round, so the last frame
// repeats the first. Registration point at the native centre.
class AnimatedTiersAnimation : public platform::TimelineClip {
public:
    static constexpr int FRAMES = 61;

    AnimatedTiersAnimation();

protected:
    void poseFrame(int frame) override;

private:
    std::array<TiersTextHolder, 4> holders_;
};

} // namespace zorvath::art::stadium
