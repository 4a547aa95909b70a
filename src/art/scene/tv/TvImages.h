#pragma once

#include "art/scene/tv/TvSide.h"

#include "platform/TimelineClip.h"

#include <string>
#include <vector>

namespace zorvath::art {

// The still pictures of one TV, one frame per label, registered at the stage centre and drawn
// inside that side's screen.
class TvImages : public platform::TimelineClip {
public:
    explicit TvImages(TvSide side);

    // In frame order.
    [[nodiscard]] static const std::vector<std::string>& labelNames();

protected:
    void poseFrame(int frame) override;

private:
    std::vector<platform::DisplayObjectContainer*> pictures_;
};

} // namespace zorvath::art
