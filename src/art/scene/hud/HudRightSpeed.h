#pragma once

#include "platform/DisplayObjectContainer.h"
#include "platform/Shape.h"

namespace zorvath::art {

// The pace gauge, drawn left and down from the top-right corner of the safe area. The pause
// button takes the corner itself, so the panel ends PAUSE_ROOM units short of it. `bar` is tinted
// flat and scaled from its left end, where it is registered.
class HudRightSpeed : public platform::DisplayObjectContainer {
public:
    HudRightSpeed();

    [[nodiscard]] platform::Shape& bar() { return bar_; }

    static constexpr double PAUSE_ROOM { 46 };
    static constexpr double WIDTH { 106 };
    static constexpr double TOP { 4 };
    static constexpr double HEIGHT { 30 };
    static constexpr double BAR_LENGTH { 92 };

private:
    platform::Shape panel_;
    platform::Shape bar_;
};

} // namespace zorvath::art
