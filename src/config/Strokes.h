#pragma once

#include "config/ShotOutcome.h"

#include <array>
#include <cstddef>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace zorvath {

using HitResultArray = std::array<std::string_view, 11>;
using HitScoreArray = std::array<int, 11>;
// One stroke row, indexed by the shot code.
using ShotRow = std::array<ShotOutcome, 3>;

// The rule book of batting: hit-window times per pace, the timing arrays, the stroke row of every
// delivery id and the shot-result paths of every batsman animation.
class Strokes {
public:
    Strokes() = delete;

    static constexpr std::string_view RESULT_MISS = "Miss";
    static constexpr std::string_view RESULT_EDGE = "Edge";
    static constexpr std::string_view RESULT_TWO = "Two";
    static constexpr std::string_view RESULT_THREE = "Three";
    static constexpr std::string_view RESULT_FOUR = "Four";
    static constexpr std::string_view RESULT_SIX = "Six";
    static constexpr int RESULT_OUT_CODE = 5;

    static constexpr int SHOT_LEFT = 0;
    static constexpr int SHOT_RIGHT = 1;
    static constexpr int SHOT_NONE = 2;

    // Batsman animations run at 48 frames a second; the bat meets the ball on frame 11.
    static constexpr double ANIMATION_TIME_TO_HIT = 11.0 / 48.0;

    // Press timing counts in 28.8ths of a second for every pace.
    static constexpr double SLOTS_PER_SECOND = 28.8;

    // By pace digit (1 slow, 2 medium, 3 fast): release to window, window to bat, bat to stumps.
    // Slow and medium paths were recorded at 33.6 frames a second, fast ones at 28.8.
    static constexpr double NO_ENTRY = std::numeric_limits<double>::quiet_NaN();
    static constexpr std::array<std::array<double, 3>, 4> HIT_START_ARRAY { {
        { NO_ENTRY, NO_ENTRY, NO_ENTRY },
        { 26 / 33.6, 13 / 33.6, 9 / 33.6 + 13 / 33.6 - 13 / 28.8 },
        { 18 / 33.6, 13 / 33.6, 8 / 33.6 + 13 / 33.6 - 13 / 28.8 },
        { 11 / 28.8, 13 / 28.8, 5 / 28.8 },
    } };

    // Arrays with equal contents are still separate objects: the features tell pairs apart by
    // which array is in force, so compare them by address, never by contents.
    static constexpr HitResultArray HIT_RESULT_ARRAY { "Miss", "Edge", "Two", "Three", "Four", "Six", "Four", "Three",
        "Two", "Edge", "Miss" };
    static constexpr HitScoreArray HIT_SCORE_ARRAY { 0, 0, 2, 3, 4, 6, 4, 3, 2, 0, 0 };
    static constexpr HitResultArray EASY_HIT_RESULT_ARRAY { "Edge", "Two", "Three", "Four", "Six", "Six", "Six", "Four",
        "Three", "Two", "Edge" };
    static constexpr HitScoreArray EASY_HIT_SCORE_ARRAY { 0, 2, 3, 4, 6, 6, 6, 4, 3, 2, 0 };
    static constexpr HitResultArray NOSTUMPS_HIT_RESULT_ARRAY { "Miss", "Edge", "Two", "Three", "Four", "Six", "Four",
        "Three", "Two", "Edge", "Miss" };
    static constexpr HitScoreArray NOSTUMPS_HIT_SCORE_ARRAY { 0, 2, 2, 3, 4, 6, 4, 3, 2, 2, 0 };
    static constexpr HitResultArray NOSTUMPS_EASY_HIT_RESULT_ARRAY { "Edge", "Two", "Three", "Four", "Six", "Six",
        "Six", "Four", "Three", "Two", "Edge" };
    static constexpr HitScoreArray NOSTUMPS_EASY_HIT_SCORE_ARRAY { 2, 2, 3, 4, 6, 6, 6, 4, 3, 2, 2 };
    static constexpr HitResultArray GOLF_HIT_RESULT_ARRAY { "Miss", "Miss", "Edge", "Four", "Six", "Six", "Six", "Four",
        "Edge", "Miss", "Miss" };
    static constexpr HitScoreArray GOLF_HIT_SCORE_ARRAY { 0, 0, 0, 4, 6, 6, 6, 4, 0, 0, 0 };
    static constexpr HitResultArray SUPERBAT_HIT_RESULT_ARRAY { "Edge", "Two", "Three", "Four", "Six", "Six", "Six",
        "Four", "Three", "Two", "Edge" };
    static constexpr HitScoreArray SUPERBAT_HIT_SCORE_ARRAY { 0, 2, 3, 4, 6, 6, 6, 4, 3, 2, 0 };
    static constexpr HitResultArray SUPERBAT_EASY_HIT_RESULT_ARRAY { "Two", "Three", "Four", "Six", "Six", "Six", "Six",
        "Six", "Four", "Three", "Two" };
    static constexpr HitScoreArray SUPERBAT_EASY_HIT_SCORE_ARRAY { 2, 3, 4, 6, 6, 6, 6, 6, 4, 3, 2 };

    // The slot of a press: whole 28.8ths of a second since the window opened, halves rounded up,
    // held within ±SLOT_LIMIT; a time that is not a number gives SLOT_LIMIT, a late miss.
    [[nodiscard]] static int timingSlot(double secondsSinceRelease, double ballEntersHitWindow);
    // Far beyond any ball's flight, and small enough for arithmetic on a slot to stay in range.
    static constexpr int SLOT_LIMIT = 1 << 24;
    // Slots 0 to 10 read the arrays; any other slot is a miss that scores nothing.
    [[nodiscard]] static bool inWindow(int slot)
    {
        return slot >= 0 && slot < static_cast<int>(HIT_RESULT_ARRAY.size());
    }
    [[nodiscard]] static std::string_view resultAt(const HitResultArray& results, int slot);
    [[nodiscard]] static int scoreAt(const HitScoreArray& scores, int slot);

    // The row "hit_" + delivery id, or none. Rows are shared: each entry remembers its last draw.
    [[nodiscard]] static ShotRow* stroke(std::string_view key);
    // Every row key, in table order.
    [[nodiscard]] static std::vector<std::string_view> strokeKeys();
    // Forgets every entry's `selectedShot`, for tests that need a fresh table.
    static void resetSelectedShots();

    // The path names for an animation's result: index 0 for an edge, else the runs (2, 3, 4, 6).
    // Empty for an unknown animation or an index that no result uses.
    [[nodiscard]] static std::span<const std::string_view> shotResults(std::string_view animation, int index);
    // The animations that have result paths, in table order.
    [[nodiscard]] static std::span<const std::string_view> shotAnimations();
    // Every shot-result path name, in table order.
    [[nodiscard]] static std::vector<std::string_view> shotResultNames();
};

} // namespace zorvath
