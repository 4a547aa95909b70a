#pragma once

#include "art/scene/tv/TvFace.h"
#include "art/scene/tv/TvSide.h"

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

namespace zorvath::art {

// The TV camera on the bowling machine: a wide shot zooming in to the face ("zoomIn"), the held
// close-up ("freeze"), and the zoom back out ("zoomOut") to the wide shot of frame 1. `face` is
// driven by code.
class VaridovuzeTv : public platform::TimelineClip {
public:
    VaridovuzeTv(TvSide side, bool blackout);

    [[nodiscard]] TvFace& face() { return face_; }

    static constexpr int ZOOM_FRAMES { 10 };
    static constexpr int FREEZE_FRAME { ZOOM_FRAMES + 1 };
    static constexpr int ZOOM_OUT_FRAME { FREEZE_FRAME + 1 };
    static constexpr int FRAMES { FREEZE_FRAME + ZOOM_FRAMES };

protected:
    void poseFrame(int frame) override;

private:
    NativePoint centre_;
    platform::Shape backdrop_;
    platform::Shape machine_;
    platform::Shape armour_;
    TvFace face_;
};

} // namespace zorvath::art
