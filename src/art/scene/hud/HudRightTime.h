#pragma once

#include "platform/DisplayObjectContainer.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

namespace zorvath::art {

// The bonus clock in the top-right corner of the safe area, where the pause button stands in
// normal play (it is hidden while the clock shows), beside the speed gauge.
class HudRightTime : public platform::DisplayObjectContainer {
public:
    HudRightTime();

    [[nodiscard]] platform::TextField& time() { return *time_; }

    static constexpr double WIDTH { 38 };
    static constexpr double TOP { 4 };
    static constexpr double HEIGHT { 40 };

private:
    platform::Shape panel_;
    platform::TextField* time_ { nullptr };
};

} // namespace zorvath::art
