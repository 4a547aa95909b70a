#pragma once

#include "art/scene/tv/ScoreHolder.h"
#include "art/scene/tv/TvSide.h"

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

#include <cstdint>

namespace zorvath::art {

// A ball's result on one TV, red or gold: the number bursts onto the screen and holds, and the
// last frame, "static", is the still the game shows. `scoreHolder` is set by code.
class ShotScore : public platform::TimelineClip {
public:
    ShotScore(TvSide side, bool golden);

    [[nodiscard]] ScoreHolder& scoreHolder() { return holder_; }

    static constexpr int FRAMES { 20 };

protected:
    void poseFrame(int frame) override;

private:
    platform::Shape plate_;
    platform::Shape burst_;
    ScoreHolder holder_;
    NativePoint centre_;
    std::uint32_t ray_ { 0 };
};

} // namespace zorvath::art
