#pragma once

#include "art/screens/BlackOverlayCentred.h"
#include "art/screens/LoadingClip.h"
#include "engine/display/ClipAnimation.h"

namespace zorvath {

// The looping loading clip over a black backdrop. Its owner places it, starts it with
// `playFromStart` and, to hide it, takes it off the display and calls `showNothing`, which also
// takes it off the tick. Presses fall through it.
class LoadingAnimation : public engine::ClipAnimation {
public:
    static constexpr double FRAME_RATE = 30;

    explicit LoadingAnimation(platform::Signal<double>& tick, double scale = 1);

private:
    art::BlackOverlayCentred overlay_;
    art::LoadingClip loadingClip_;
};

} // namespace zorvath
