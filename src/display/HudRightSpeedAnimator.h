#pragma once

#include "art/scene/hud/HudRightSpeed.h"

namespace zorvath {

// The speed panel: its bar tinted and sized by the ball's pace.
class HudRightSpeedAnimator : public art::HudRightSpeed {
public:
    HudRightSpeedAnimator() = default;

    // A code outside SPEED_RANDOM .. SPEED_FAST changes nothing.
    void setSpeed(int speed);
};

} // namespace zorvath
