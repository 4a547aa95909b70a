#pragma once

#include <string_view>

namespace zorvath {

// The event texts a ball-path frame can carry; a frame's event is compared with them as text.
class EventNames {
public:
    EventNames() = delete;

    // Carried by no frame: the ball player has no reaction to it.
    static constexpr std::string_view ANIMATION_COMPLETE { "animationComplete" };
    static constexpr std::string_view BOUNCE { "bounce" };
    static constexpr std::string_view HIT_WICKET { "hitStumps" };
    static constexpr std::string_view REACT_TO_SHOT { "reactToShot" };
    static constexpr std::string_view SMASH_TV_RIGHT { "smashTvRight" };
    static constexpr std::string_view SMASH_TV_LEFT { "smashTvLeft" };
};

} // namespace zorvath
