/*
 * Builds the starting values of the four tables as maps from id to value, which the constructors
 * of the stores hand to their base class. Each map is a function-local static: the first call
 * builds it and later calls return the same object, so a caller may keep the reference. The keys
 * are views of the string literals in Id, which outlive the maps. Settings values are text because
 * that table stores text, while the other three hold integers.
 */
#include "data/Defaults.h"

#include "data/Id.h"

namespace zorvath {

const Defaults::TextMap& Defaults::settings()
{
    // The SettingsStore constructor stores the build's version over "0.0.0", and a volume of "1"
    // makes soundOn() true for a newly inserted row.
    static const TextMap map {
        { Id::settingsVersion, "0.0.0" },
        { Id::settingsVolume, "1" },
        { Id::settingsRatingRequests, "0" },
        { Id::settingsRatingDone, "0" },
    };
    return map;
}

const Defaults::IntMap& Defaults::help()
{
    // HelpStore takes only 1 as dismissed, so with 0 its retrieve() gives false until setShown()
    // is called for the card.
    static const IntMap map {
        { Id::helpIntro, 0 },
        { Id::helpIntro2, 0 },
        { Id::helpHitting, 0 },
        { Id::helpPraco, 0 },
        { Id::helpNoStumps, 0 },
        { Id::helpGoldenBalls, 0 },
        { Id::helpBaseball, 0 },
        { Id::helpBigStumps, 0 },
        { Id::helpEvilEye, 0 },
        { Id::helpGlare, 0 },
        { Id::helpGlow, 0 },
        { Id::helpGolfBalls, 0 },
        { Id::helpHiddenRandom, 0 },
        { Id::helpInvisiBalls, 0 },
        { Id::helpSuperSixtySecs, 0 },
        { Id::helpLifeLost, 0 },
        { Id::helpLifeGained, 0 },
        { Id::helpSuperBallLife, 0 },
        { Id::helpSuperBallSSS, 0 },
    };
    return map;
}

const Defaults::IntMap& Defaults::stats()
{
    // Some keys here have the same text as keys in gameStats(), such as "sixesHit". They need
    // separate maps, since a std::map keeps one entry per key.
    static const IntMap map {
        { Id::statsHighScore, 0 },
        { Id::statsHighScoreSSS, 0 },
        { Id::statsHighLevel, 0 },
        { Id::statsSixesStreak, 0 },
        { Id::statsSixesOneGame, 0 },
        { Id::statsLivesGainedOneGame, 0 },
        { Id::statsHitInHead, 0 },
        { Id::statsTvHit, 0 },
        { Id::statsPerfectLevels, 0 },
        { Id::statsGamesPlayed, 0 },
        { Id::statsPointsScored, 0 },
        { Id::statsSecondsPlayed, 0 },
        { Id::statsSixesHit, 0 },
        { Id::statsFoursHit, 0 },
        { Id::statsThreesHit, 0 },
        { Id::statsTwosHit, 0 },
        { Id::statsWicketsLost, 0 },
        { Id::statsHomeRuns, 0 },
        { Id::statsGolfBallSixes, 0 },
        { Id::statsSuperBallSixes, 0 },
        { Id::statsInvisiBallSixes, 0 },
        { Id::statsGoldenBallSixes, 0 },
        { Id::statsGlowBallSixes, 0 },
    };
    return map;
}

const Defaults::IntMap& Defaults::gameStats()
{
    // Every entry starts at 0 except the level, which starts at 1.
    static const IntMap map {
        { Id::gameInProgress, 0 },
        { Id::gameScore, 0 },
        { Id::gameLevel, 1 },
        { Id::gameLevelTypeId, 0 },
        { Id::gameBalls, 0 },
        { Id::gameLives, 0 },
        { Id::gameCurrentSixesStreak, 0 },
        { Id::gameMaxSixesStreak, 0 },
        { Id::gameMaxScoreSSS, 0 },
        { Id::gameCurrentScoreSSS, 0 },
        { Id::gameLivesGained, 0 },
        { Id::gameIsInSixtySecs, 0 },
        { Id::gameSixtySecsDeliveries, 0 },
        { Id::gameHitInHead, 0 },
        { Id::gameTvHit, 0 },
        { Id::gamePerfectLevels, 0 },
        { Id::gameSecondsPlayed, 0 },
        { Id::gameSixesHit, 0 },
        { Id::gameFoursHit, 0 },
        { Id::gameThreesHit, 0 },
        { Id::gameTwosHit, 0 },
        { Id::gameWicketsLost, 0 },
        { Id::gameHomeRuns, 0 },
        { Id::gameGolfBallSixes, 0 },
        { Id::gameSuperBallSixes, 0 },
        { Id::gameInvisiBallSixes, 0 },
        { Id::gameGoldenBallSixes, 0 },
        { Id::gameGlowBallSixes, 0 },
        { Id::gameLevelModifiers, 0 },
    };
    return map;
}

} // namespace zorvath
