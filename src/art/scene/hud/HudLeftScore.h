#pragma once

#include "platform/DisplayObjectContainer.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

namespace zorvath::art {

// Level and score, drawn right and down from the top-left corner of the safe area. The game
// tints `background` flat green once the best score is beaten, so the panel's look rests on its
// outline and transparency as much as on its colours.
class HudLeftScore : public platform::DisplayObjectContainer {
public:
    HudLeftScore();

    [[nodiscard]] platform::TextField& level() { return *level_; }
    [[nodiscard]] platform::TextField& score() { return *score_; }

    static constexpr double LEFT { 4 };
    static constexpr double TOP { 4 };
    static constexpr double WIDTH { 168 };
    static constexpr double HEIGHT { 36 };

private:
    platform::Shape background_;
    platform::TextField* level_ { nullptr };
    platform::TextField* score_ { nullptr };
};

} // namespace zorvath::art
