/*
 * Keeps the player's texts as compile-time views over string literals, so reading one allocates
 * nothing and it stays valid for the whole run. Being constexpr static members they are implicitly
 * inline, and the header can be included in many source files without duplicate definitions.
 */
#pragma once

#include <string_view>

namespace zorvath {

// Texts shown to the player.
class Strings {
public:
    Strings() = delete;

    // The text differs from the constant's name, so look for the value when tracing what is on
    // screen.
    static constexpr std::string_view TIER_BRANTIMORE = "ZORVATH";
    static constexpr std::string_view TIER_SUPER_SIXTY_SECS = "SUPER 60s";
    static constexpr std::string_view TIER_OUT = "OUT!";
    static constexpr std::string_view TIER_SIX = "GREAT SHOT!";
    static constexpr std::string_view TIER_SIX_BASEBALL = "HOME RUN!";
    static constexpr std::string_view TIER_EXTRA_LIFE = "EXTRA LIFE";
    static constexpr std::string_view TIER_PERFECT_LEVEL = "PERFECT LEVEL";
    static constexpr std::string_view TIER_TOO_EARLY = "HIT TOO EARLY";
    static constexpr std::string_view TIER_TOO_LATE = "HIT TOO LATE";
    static constexpr std::string_view TIER_WRONG_SHOT = "WRONG SHOT";
    static constexpr std::string_view TIER_PERSONAL_BEST = "PERSONAL BEST";
    static constexpr std::string_view TIER_WELL_PLAYED = "WELL PLAYED";

    static constexpr std::string_view AD_VIDEO_FAILURE = "Sorry there was a problem playing the video.";
    static constexpr std::string_view AD_NOT_COMPLETED = "Sorry the video was not completed successfully.";

    static constexpr std::string_view SCOREBOARD_SCORE = "SCORE";
    static constexpr std::string_view SCOREBOARD_LEVEL = "LEVEL";
    // Plural and singular are separate constants; the code that shows a count has to choose
    // between them.
    static constexpr std::string_view SCOREBOARD_SECONDS = "SECONDS";
    static constexpr std::string_view SCOREBOARD_SECOND = "SECOND";
    static constexpr std::string_view TOUCH_TO_PLAY = "TOUCH TO PLAY";
    static constexpr std::string_view TOUCH_TO_PLAY_AGAIN = "TOUCH TO PLAY AGAIN";
    static constexpr std::string_view GAME_OVER = "GAME OVER";
    static constexpr std::string_view YOUR_SCORE = "YOUR SCORE";
    static constexpr std::string_view BEST_SCORE = "BEST SCORE";
};

} // namespace zorvath
