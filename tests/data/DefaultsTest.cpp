/*
 * Holds the default rows of the settings, help, stats and current game tables against id lists
 * spelled out as plain text. The first test compares keys and values in both directions. The
 * second works out which ids occur in both stats and the current game, where an id alone does not
 * tell which table is meant.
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

// The row names of the three tables as the stored files spell them.
const std::string_view HELP_IDS[] = { "helpIntro", "helpIntro2", "helpHitting", "helpPraco", "helpNoStumps",
    "helpGoldenBalls", "helpBaseball", "helpBigStumps", "helpEvilEye", "helpGlare", "helpGlow", "helpGolfBalls",
    "helpHiddenRandom", "helpInvisiBalls", "helpSuperSixtySecs", "helpLifeLost", "helpLifeGained", "helpSuperBallLife",
    "helpSuperBallSSS" };

const std::string_view STATS_IDS[] = { "highScore", "highScoreSSS", "highLevel", "sixesStreak", "sixesOneGame",
    "livesGainedOneGame", "hitInHead", "tvHit", "perfectLevels", "gamesPlayed", "pointsScored", "secondsPlayed",
    "sixesHit", "foursHit", "threesHit", "twosHit", "wicketsLost", "homeRuns", "golfBallSixes", "superBallSixes",
    "invisiBallSixes", "goldenBallSixes", "glowBallSixes" };

const std::string_view GAME_IDS[]
    = { "inProgress", "score", "level", "levelTypeId", "balls", "lives", "currentSixesStreak", "maxSixesStreak",
          "maxScoreSSS", "currentScoreSSS", "livesGained", "isInSixtySecs", "sixtySecsDeliveries", "hitInHead", "tvHit",
          "perfectLevels", "secondsPlayed", "sixesHit", "foursHit", "threesHit", "twosHit", "wicketsLost", "homeRuns",
          "golfBallSixes", "superBallSixes", "invisiBallSixes", "goldenBallSixes", "glowBallSixes", "levelModifiers" };

TEST(Defaults, EveryIdHasItsDefaultRowInItsTableAndNothingElse)
{
    // Settings are texts with differing defaults, so the whole map is compared at once; the number
    // tables below need only their ids and one rule for the value.
    const Defaults::TextMap expectedSettings { { "version", "0.0.0" }, { "soundVolume", "1" },
        { "ratingRequests", "0" }, { "ratingDone", "0" } };
    EXPECT_EQ(Defaults::settings(), expectedSettings);
    EXPECT_EQ(Defaults::settings().at(Id::settingsVolume), "1");

    const std::pair<const Defaults::IntMap&, std::span<const std::string_view>> tables[] = {
        { Defaults::help(), HELP_IDS },
        { Defaults::stats(), STATS_IDS },
        { Defaults::gameStats(), GAME_IDS },
    };
    for (const auto& [map, ids] : tables) {
        // Equal sizes, no repeated id in the list and each id found in the map together prove that
        // both hold the same ids. Without the check for repeats, an id listed twice could hide an
        // extra row in the map.
        EXPECT_EQ(map.size(), ids.size());
        EXPECT_EQ(std::set<std::string_view>(ids.begin(), ids.end()).size(), ids.size());
        for (std::string_view id : ids) {
            ASSERT_TRUE(map.contains(id)) << id;
            // "level" starts at 1, the other rows at 0. It occurs only in the current game's list.
            EXPECT_EQ(map.at(id), id == "level" ? 1 : 0) << id;
        }
    }
    // Removing an id from both a list and its map would pass the loop above; the fixed counts
    // catch that. A new row changes these numbers and the row counts in StoresTest.cpp.
    EXPECT_EQ(std::size(HELP_IDS), 19u);
    EXPECT_EQ(std::size(STATS_IDS), 23u);
    EXPECT_EQ(std::size(GAME_IDS), 29u);
}

TEST(Defaults, FifteenTextsAreRowsOfBothStatsAndTheCurrentGame)
{
    std::set<std::string_view> shared;
    // Collects the ids of the stats list that are also keys of the current game's defaults.
    for (std::string_view id : STATS_IDS)
        if (Defaults::gameStats().contains(id))
            shared.insert(id);
    const std::set<std::string_view> expected { "hitInHead", "tvHit", "perfectLevels", "secondsPlayed", "sixesHit",
        "foursHit", "threesHit", "twosHit", "wicketsLost", "homeRuns", "golfBallSixes", "superBallSixes",
        "invisiBallSixes", "goldenBallSixes", "glowBallSixes" };
    EXPECT_EQ(shared, expected);
    // Two constants for two tables hold the same text, so the store they are used with decides
    // which row is meant.
    EXPECT_EQ(Id::statsSixesHit, Id::gameSixesHit);
}

} // namespace
