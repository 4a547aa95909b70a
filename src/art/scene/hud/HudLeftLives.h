#pragma once

#include "art/scene/hud/LifeCross.h"

#include "platform/DisplayObjectContainer.h"
#include "platform/Shape.h"

namespace zorvath::art {

// Three lives beside the score panel, from the same top-left registration point. The crosses
// are played by code, `cross1` over the first life lost and `cross3` over the last.
class HudLeftLives : public platform::DisplayObjectContainer {
public:
    HudLeftLives();

    static constexpr double LEFT { 176 };
    static constexpr double TOP { 4 };
    static constexpr double WIDTH { 70 };
    static constexpr double HEIGHT { 36 };
    // The middle of life `index` (0 to 2).
    [[nodiscard]] static constexpr double lifeX(int index) { return LEFT + 13 + index * 22; }
    static constexpr double LIFE_Y { TOP + HEIGHT / 2 };

private:
    platform::Shape panel_;
    LifeCross cross1_ { lifeX(2), LIFE_Y };
    LifeCross cross2_ { lifeX(1), LIFE_Y };
    LifeCross cross3_ { lifeX(0), LIFE_Y };
};

} // namespace zorvath::art
