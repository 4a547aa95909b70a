#pragma once

#include "art/scene/hud/HudLeftLives.h"
#include "engine/display/ClipAnimation.h"
#include "platform/Signal.h"

#include <array>

namespace zorvath {

// The lives panel: a cross struck over each life lost, the newest one played when asked.
class HudLeftLivesAnimator : public art::HudLeftLives {
public:
    explicit HudLeftLivesAnimator(platform::Signal<double>& tick);

    // Lives 0 to 3; the same number as last time, or any other, changes nothing.
    void showLives(int lives, bool animate = true);

    static constexpr double FRAME_RATE = 30;

private:
    std::array<engine::ClipAnimation*, 3> crosses {};
    int previousLives { 0 };
};

} // namespace zorvath
