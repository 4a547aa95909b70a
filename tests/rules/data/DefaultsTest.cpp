/*
 * Checks that the default tables hold exactly the expected keys and starting values. Three
 * hand-written id lists are matched against the integer tables for size, distinctness and
 * membership, while the settings table, whose values are text, is compared whole. The last test
 * finds which keys two of the tables have in common. Adding or removing a default row means
 * changing its list and its count here too.
 */
#include "data/Defaults.h"
#include "data/Id.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>

namespace {

using zorvath::Defaults;
using zorvath::Id;

// The order within these lists does not matter, as ids are only looked up and counted.
const std::string_view HELP_IDS[] = { Id::helpIntro, Id::helpIntro2, Id::helpHitting, Id::helpPraco, Id::helpNoStumps,
    Id::helpGoldenBalls, Id::helpBaseball, Id::helpBigStumps, Id::helpEvilEye, Id::helpGlare, Id::helpGlow,
    Id::helpGolfBalls, Id::helpHiddenRandom, Id::helpInvisiBalls, Id::helpSuperSixtySecs, Id::helpLifeLost,
    Id::helpLifeGained, Id::helpSuperBallLife, Id::helpSuperBallSSS };

const std::string_view STATS_IDS[]
    = { Id::statsHighScore, Id::statsHighScoreSSS, Id::statsHighLevel, Id::statsSixesStreak, Id::statsSixesOneGame,
          Id::statsLivesGainedOneGame, Id::statsHitInHead, Id::statsTvHit, Id::statsPerfectLevels, Id::statsGamesPlayed,
          Id::statsPointsScored, Id::statsSecondsPlayed, Id::statsSixesHit, Id::statsFoursHit, Id::statsThreesHit,
          Id::statsTwosHit, Id::statsWicketsLost, Id::statsHomeRuns, Id::statsGolfBallSixes, Id::statsSuperBallSixes,
          Id::statsInvisiBallSixes, Id::statsGoldenBallSixes, Id::statsGlowBallSixes };

const std::string_view GAME_IDS[] = { Id::gameInProgress, Id::gameScore, Id::gameLevel, Id::gameLevelTypeId,
    Id::gameBalls, Id::gameLives, Id::gameCurrentSixesStreak, Id::gameMaxSixesStreak, Id::gameMaxScoreSSS,
    Id::gameCurrentScoreSSS, Id::gameLivesGained, Id::gameIsInSixtySecs, Id::gameSixtySecsDeliveries, Id::gameHitInHead,
    Id::gameTvHit, Id::gamePerfectLevels, Id::gameSecondsPlayed, Id::gameSixesHit, Id::gameFoursHit, Id::gameThreesHit,
    Id::gameTwosHit, Id::gameWicketsLost, Id::gameHomeRuns, Id::gameGolfBallSixes, Id::gameSuperBallSixes,
    Id::gameInvisiBallSixes, Id::gameGoldenBallSixes, Id::gameGlowBallSixes, Id::gameLevelModifiers };

TEST(Defaults, EveryIdHasItsDefaultRowInItsTableAndNothingElse)
{
    const Defaults::TextMap expectedSettings { { "version", "0.0.0" }, { "soundVolume", "1" },
        { "ratingRequests", "0" }, { "ratingDone", "0" } };
    EXPECT_EQ(Defaults::settings(), expectedSettings);
    // Only the soundVolume row holds "1", so this also ties the id to that key.
    EXPECT_EQ(Defaults::settings().at(Id::settingsVolume), "1");

    // The pairs hold references, so no map is copied, and spans let lists of different lengths
    // share one loop.
    const std::pair<const Defaults::IntMap&, std::span<const std::string_view>> tables[] = {
        { Defaults::help(), HELP_IDS },
        { Defaults::stats(), STATS_IDS },
        { Defaults::gameStats(), GAME_IDS },
    };
    for (const auto& [map, ids] : tables) {
        EXPECT_EQ(map.size(), ids.size());
        // Equal sizes prove nothing if an id is listed twice: ids a, a against rows a, b would
        // agree in size and find every id, yet miss row b.
        EXPECT_EQ(std::set<std::string_view>(ids.begin(), ids.end()).size(), ids.size());
        for (std::string_view id : ids) {
            // Ends the test before at() would throw on a missing key.
            ASSERT_TRUE(map.contains(id)) << id;
            // The level starts at 1; every other integer default is 0.
            EXPECT_EQ(map.at(id), id == Id::gameLevel ? 1 : 0) << id;
        }
    }
    // Fixed counts catch an id dropped from both its list and its table, which the loop above
    // would accept.
    EXPECT_EQ(std::size(HELP_IDS), 19u);
    EXPECT_EQ(std::size(STATS_IDS), 23u);
    EXPECT_EQ(std::size(GAME_IDS), 29u);
}

TEST(Defaults, FifteenTextsAreRowsOfBothStatsAndTheCurrentGame)
{
    std::set<std::string_view> shared;
    for (std::string_view id : STATS_IDS)
        if (Defaults::gameStats().contains(id))
            shared.insert(id);
    const std::set<std::string_view> expected { "hitInHead", "tvHit", "perfectLevels", "secondsPlayed", "sixesHit",
        "foursHit", "threesHit", "twosHit", "wicketsLost", "homeRuns", "golfBallSixes", "superBallSixes",
        "invisiBallSixes", "goldenBallSixes", "glowBallSixes" };
    EXPECT_EQ(shared, expected);
    // Two constants carry the same text, so the key alone does not tell which table a row belongs
    // to.
    EXPECT_EQ(Id::statsSixesHit, Id::gameSixesHit);
}

} // namespace
