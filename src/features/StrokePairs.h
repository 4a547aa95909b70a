#pragma once

#include "config/Strokes.h"
#include "model/GameState.h"

namespace zorvath {

// A result table and its score table, always put in force together. A pair is known by which
// tables it points at, never by their contents.
struct StrokePair {
    const HitResultArray* results;
    const HitScoreArray* scores;

    void putInForce(GameState& gameState) const
    {
        gameState.hitResultArray = results;
        gameState.hitScoreArray = scores;
    }
    // Whether the game plays with this pair's very result table.
    [[nodiscard]] bool resultsInForce(const GameState& gameState) const { return gameState.hitResultArray == results; }
};

namespace StrokePairs {

inline constexpr StrokePair STANDARD { &Strokes::HIT_RESULT_ARRAY, &Strokes::HIT_SCORE_ARRAY };
inline constexpr StrokePair EASY { &Strokes::EASY_HIT_RESULT_ARRAY, &Strokes::EASY_HIT_SCORE_ARRAY };
inline constexpr StrokePair NOSTUMPS { &Strokes::NOSTUMPS_HIT_RESULT_ARRAY, &Strokes::NOSTUMPS_HIT_SCORE_ARRAY };
inline constexpr StrokePair NOSTUMPS_EASY { &Strokes::NOSTUMPS_EASY_HIT_RESULT_ARRAY,
    &Strokes::NOSTUMPS_EASY_HIT_SCORE_ARRAY };
inline constexpr StrokePair GOLF { &Strokes::GOLF_HIT_RESULT_ARRAY, &Strokes::GOLF_HIT_SCORE_ARRAY };
inline constexpr StrokePair SUPERBAT { &Strokes::SUPERBAT_HIT_RESULT_ARRAY, &Strokes::SUPERBAT_HIT_SCORE_ARRAY };
inline constexpr StrokePair SUPERBAT_EASY { &Strokes::SUPERBAT_EASY_HIT_RESULT_ARRAY,
    &Strokes::SUPERBAT_EASY_HIT_SCORE_ARRAY };

} // namespace StrokePairs

} // namespace zorvath
