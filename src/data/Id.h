/*
 * Fixes the texts that identify rows in the database, so that Defaults, the stores and their
 * callers name a row by the same constant. The text passed to a store is the key in its cache, and
 * KeyValueTable binds it as `:id`. The texts are saved in the database file: renaming a constant
 * is free, but changing its text makes the code look for a new row and leaves the saved value
 * under the old id.
 */
#pragma once

#include <string_view>

namespace zorvath {

// The row ids of the four tables. The first word of a name is its table; some texts appear in
// both `stats` and `currentGame`, and the store the constant is passed to decides the table.
class Id {
public:
    // Deleted because the class is only a scope for constants. Being constexpr, they are
    // implicitly inline and need no definition elsewhere.
    Id() = delete;

    // The SettingsStore constructor writes this row, so after construction it holds the running
    // build's version, not that of the build that ran before.
    static constexpr std::string_view settingsVersion = "version";
    // The text says volume, but storeSoundOn() writes only "1" or "0", and soundOn() takes
    // anything other than "1" as off.
    static constexpr std::string_view settingsVolume = "soundVolume";
    // Kept as text like its whole table, so retrieve() gives the default as "0", not as a number.
    static constexpr std::string_view settingsRatingRequests = "ratingRequests";
    static constexpr std::string_view settingsRatingDone = "ratingDone";

    // In this group the text equals the constant's name, prefix included; the other groups leave
    // the table prefix out of the text.
    static constexpr std::string_view helpIntro = "helpIntro";
    static constexpr std::string_view helpIntro2 = "helpIntro2";
    static constexpr std::string_view helpHitting = "helpHitting";
    static constexpr std::string_view helpPraco = "helpPraco";
    static constexpr std::string_view helpNoStumps = "helpNoStumps";
    static constexpr std::string_view helpGoldenBalls = "helpGoldenBalls";
    static constexpr std::string_view helpBaseball = "helpBaseball";
    static constexpr std::string_view helpBigStumps = "helpBigStumps";
    static constexpr std::string_view helpEvilEye = "helpEvilEye";
    static constexpr std::string_view helpGlare = "helpGlare";
    static constexpr std::string_view helpGlow = "helpGlow";
    static constexpr std::string_view helpGolfBalls = "helpGolfBalls";
    static constexpr std::string_view helpHiddenRandom = "helpHiddenRandom";
    static constexpr std::string_view helpInvisiBalls = "helpInvisiBalls";
    static constexpr std::string_view helpSuperSixtySecs = "helpSuperSixtySecs";
    static constexpr std::string_view helpLifeLost = "helpLifeLost";
    static constexpr std::string_view helpLifeGained = "helpLifeGained";
    static constexpr std::string_view helpSuperBallLife = "helpSuperBallLife";
    static constexpr std::string_view helpSuperBallSSS = "helpSuperBallSSS";

    // An id given to the wrong store still compiles: "highScore" has no default row in
    // `currentGame`, so without a cached value cachedValue() returns 0 there.
    static constexpr std::string_view statsHighScore = "highScore";
    static constexpr std::string_view statsHighScoreSSS = "highScoreSSS";
    static constexpr std::string_view statsHighLevel = "highLevel";
    static constexpr std::string_view statsSixesStreak = "sixesStreak";
    static constexpr std::string_view statsSixesOneGame = "sixesOneGame";
    static constexpr std::string_view statsLivesGainedOneGame = "livesGainedOneGame";
    // This text is used by `currentGame` too: statsHitInHead and gameHitInHead compare equal, and
    // only the store they are passed to separates the two rows.
    static constexpr std::string_view statsHitInHead = "hitInHead";
    static constexpr std::string_view statsTvHit = "tvHit";
    static constexpr std::string_view statsPerfectLevels = "perfectLevels";
    static constexpr std::string_view statsGamesPlayed = "gamesPlayed";
    static constexpr std::string_view statsPointsScored = "pointsScored";
    static constexpr std::string_view statsSecondsPlayed = "secondsPlayed";
    static constexpr std::string_view statsSixesHit = "sixesHit";
    static constexpr std::string_view statsFoursHit = "foursHit";
    static constexpr std::string_view statsThreesHit = "threesHit";
    static constexpr std::string_view statsTwosHit = "twosHit";
    static constexpr std::string_view statsWicketsLost = "wicketsLost";
    static constexpr std::string_view statsHomeRuns = "homeRuns";
    static constexpr std::string_view statsGolfBallSixes = "golfBallSixes";
    static constexpr std::string_view statsSuperBallSixes = "superBallSixes";
    static constexpr std::string_view statsInvisiBallSixes = "invisiBallSixes";
    static constexpr std::string_view statsGoldenBallSixes = "goldenBallSixes";
    static constexpr std::string_view statsGlowBallSixes = "glowBallSixes";

    static constexpr std::string_view gameInProgress = "inProgress";
    static constexpr std::string_view gameScore = "score";
    // Starts at 1 in Defaults::gameStats(), unlike the other ids of its table.
    static constexpr std::string_view gameLevel = "level";
    static constexpr std::string_view gameLevelTypeId = "levelTypeId";
    static constexpr std::string_view gameBalls = "balls";
    static constexpr std::string_view gameLives = "lives";
    static constexpr std::string_view gameCurrentSixesStreak = "currentSixesStreak";
    static constexpr std::string_view gameMaxSixesStreak = "maxSixesStreak";
    static constexpr std::string_view gameMaxScoreSSS = "maxScoreSSS";
    static constexpr std::string_view gameCurrentScoreSSS = "currentScoreSSS";
    static constexpr std::string_view gameLivesGained = "livesGained";
    static constexpr std::string_view gameIsInSixtySecs = "isInSixtySecs";
    static constexpr std::string_view gameSixtySecsDeliveries = "sixtySecsDeliveries";
    // From here to gameGlowBallSixes each text also occurs in `stats`; the other game ids belong
    // to `currentGame` alone.
    static constexpr std::string_view gameHitInHead = "hitInHead";
    static constexpr std::string_view gameTvHit = "tvHit";
    static constexpr std::string_view gamePerfectLevels = "perfectLevels";
    static constexpr std::string_view gameSecondsPlayed = "secondsPlayed";
    static constexpr std::string_view gameSixesHit = "sixesHit";
    static constexpr std::string_view gameFoursHit = "foursHit";
    static constexpr std::string_view gameThreesHit = "threesHit";
    static constexpr std::string_view gameTwosHit = "twosHit";
    static constexpr std::string_view gameWicketsLost = "wicketsLost";
    static constexpr std::string_view gameHomeRuns = "homeRuns";
    static constexpr std::string_view gameGolfBallSixes = "golfBallSixes";
    static constexpr std::string_view gameSuperBallSixes = "superBallSixes";
    static constexpr std::string_view gameInvisiBallSixes = "invisiBallSixes";
    static constexpr std::string_view gameGoldenBallSixes = "goldenBallSixes";
    static constexpr std::string_view gameGlowBallSixes = "glowBallSixes";
    // Holds LevelModifierBitMasks bits: goldenBalls and noStumps together are 2 | 8 = 10. Set a
    // bit with OR, not with add(): adding 2 to a value of 2 gives 4, which is superBat.
    static constexpr std::string_view gameLevelModifiers = "levelModifiers";
};

} // namespace zorvath
