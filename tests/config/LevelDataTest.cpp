/*
 * Holds the level data to a second, hand-written copy of its tables: delivery lists, level types
 * and the groups that levels are drawn from. Each type row names its list and its places in the
 * groups, so one row ties the three tables together. Later tests check list identity, the link to
 * the stroke rows and the weighted draw. A change to the level data must be repeated in the tables
 * here.
 */
#include "config/LevelData.h"
#include "config/Constant.h"
#include "config/LevelTypeIds.h"
#include "config/Strokes.h"

#include "support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using zorvath::EntryState;
using zorvath::FeatureId;
using zorvath::Level;
using zorvath::LevelData;
using zorvath_test_support::ScriptedRandomSource;

// Order and repeats both count, as the lists are compared element by element. A repeated id is
// bowled more often: MEDIUM_DIFFICULT holds 2222 and 2122 twice, so each comes up in two of six
// draws. ALL is SLOW, MEDIUM and FAST joined, 11 + 4 + 12 = 27 ids.
const std::map<std::string, std::vector<int>> LISTS {
    { "SLOW", { 1121, 1122, 1123, 1131, 1133, 1221, 1222, 1223, 1231, 1232, 1233 } },
    { "SLOW_STRAIGHT", { 1122, 1222, 1232 } },
    { "SLOW_DIFFICULT", { 1121, 1123, 1131, 1133, 1221, 1223, 1231, 1233, 1221, 1223, 1231, 1233 } },
    { "MEDIUM", { 2122, 2132, 2222, 2232 } },
    { "MEDIUM_DIFFICULT", { 2122, 2132, 2222, 2232, 2222, 2122 } },
    { "FAST", { 3121, 3122, 3123, 3132, 3133, 3221, 3222, 3223, 3232, 3233, 3321, 3322 } },
    { "FAST_STRAIGHT", { 3122, 3132, 3222, 3232, 3322 } },
    { "FAST_DIFFICULT", { 3121, 3123, 3133, 3221, 3223, 3233, 3321, 3322, 3221, 3223, 3233, 3321, 3322 } },
    { "ALL",
        { 1121, 1122, 1123, 1131, 1133, 1221, 1222, 1223, 1231, 1232, 1233, 2122, 2132, 2222, 2232, 3121, 3122, 3123,
            3132, 3133, 3221, 3222, 3223, 3232, 3233, 3321, 3322 } },
    { "ALL_STRAIGHT", { 1122, 1222, 1232, 2122, 2132, 2222, 2232, 3122, 3132, 3222, 3232, 3322 } },
    { "BASEBALL", { 3022, 3032 } },
    { "TEST_WICKET", { 3121 } },
};

// One expected level type, with its delivery list given by name and its group places packed into a
// string.
struct TypeRow {
    int id;
    // Selects the expected starting state, InitSixtySecs when true and InitDelivery when false.
    bool sixtySecs;
    // Equals the thousands digit of each delivery in the list, except that 0 marks a random pace
    // whose list mixes them.
    int pace;
    // A key of LISTS; an unknown name would make the at() lookup throw.
    const char* list;
    // Compared as a vector, so the order of the features matters as well.
    std::vector<FeatureId> features;
    // Group letter and number of positions held there, in the order of GROUPS. "E3 F3" means three
    // positions in E and three in F; an empty string means the type is in no group.
    const char* groups;
};

using F = FeatureId;
// Ids run from 1 to 41, then 99. Types 19, 34 and 99 belong to no group, so drawing from the
// groups never yields them.
const TypeRow TYPES[] = {
    { 1, false, 1, "SLOW", {}, "F3" },
    { 2, false, 2, "MEDIUM", {}, "E3 F3" },
    { 3, false, 3, "FAST", {}, "F2" },
    { 4, false, 0, "ALL", { F::HiddenSpeedIndicators }, "F2 G2" },
    { 5, false, 1, "SLOW_STRAIGHT", {}, "E3" },
    { 6, false, 3, "FAST_STRAIGHT", {}, "E2" },
    { 7, false, 0, "ALL_STRAIGHT", { F::HiddenSpeedIndicators }, "D1" },
    { 8, false, 1, "SLOW_STRAIGHT", { F::ShowPraco, F::EasyShots, F::NoStumps }, "A2" },
    { 9, false, 1, "SLOW_STRAIGHT", { F::ShowPraco, F::EasyShots }, "B4" },
    { 10, false, 1, "SLOW_STRAIGHT", { F::ShowPraco }, "C4" },
    { 11, false, 2, "MEDIUM", { F::ShowPraco, F::EasyShots, F::NoStumps }, "A3" },
    { 12, false, 2, "MEDIUM", { F::ShowPraco, F::EasyShots }, "B3" },
    { 13, false, 2, "MEDIUM", { F::ShowPraco }, "C3" },
    { 14, false, 3, "FAST_STRAIGHT", { F::ShowPraco, F::EasyShots }, "B3" },
    { 15, false, 3, "FAST_STRAIGHT", { F::ShowPraco }, "C3" },
    { 16, false, 1, "SLOW_DIFFICULT", {}, "G3" },
    { 17, false, 2, "MEDIUM_DIFFICULT", {}, "G3" },
    { 18, false, 3, "FAST_DIFFICULT", {}, "G2" },
    { 19, false, 3, "BASEBALL", { F::Baseballs }, "" },
    { 20, false, 1, "SLOW_STRAIGHT", { F::BigStumps, F::ShowPraco }, "Q4" },
    { 21, false, 1, "SLOW", { F::BigStumps }, "S3" },
    { 22, false, 1, "SLOW_DIFFICULT", { F::BigStumps }, "U3" },
    { 23, false, 2, "MEDIUM", { F::BigStumps, F::ShowPraco, F::EasyShots }, "O1" },
    { 24, false, 1, "SLOW_STRAIGHT", { F::EvilEye, F::ShowPraco, F::EasyShots }, "O1" },
    { 25, false, 2, "MEDIUM", { F::EvilEye }, "R2" },
    { 26, false, 2, "MEDIUM_DIFFICULT", { F::EvilEye }, "T2" },
    { 27, false, 3, "FAST_STRAIGHT", { F::GlowBalls, F::ShowPraco }, "P2" },
    { 28, false, 3, "FAST_STRAIGHT", { F::GlowBalls }, "R2" },
    { 29, false, 3, "FAST_DIFFICULT", { F::GlowBalls }, "T2" },
    { 30, false, 1, "SLOW_STRAIGHT", { F::GoldenBalls, F::ShowPraco, F::EasyShots, F::NoStumps }, "N1" },
    { 31, false, 2, "MEDIUM", { F::GoldenBalls, F::ShowPraco, F::EasyShots, F::NoStumps }, "N1" },
    { 32, false, 3, "FAST", { F::GoldenBalls }, "Q3 S3" },
    { 33, false, 3, "FAST_DIFFICULT", { F::GoldenBalls }, "U4" },
    { 34, false, 2, "MEDIUM", { F::GolfBalls }, "" },
    { 35, false, 2, "MEDIUM", { F::InvisiBalls, F::ShowPraco }, "R1" },
    { 36, false, 2, "MEDIUM_DIFFICULT", { F::InvisiBalls }, "T1" },
    { 37, false, 3, "FAST_STRAIGHT", { F::NoStumps, F::ShowPraco, F::EasyShots }, "N3" },
    { 38, false, 3, "FAST_STRAIGHT", { F::NoStumps }, "Q3" },
    { 39, true, 3, "FAST", { F::SixtySeconds }, "P2 S4 U2" },
    { 40, true, 3, "FAST", { F::SixtySeconds, F::GoldenBalls }, "U1" },
    { 41, false, 2, "MEDIUM", { F::InvisiBalls, F::ShowPraco, F::NoStumps }, "P1" },
    { 99, false, 3, "TEST_WICKET", {}, "" },
};

// The order here sets the order of the letters in each row's groups string, so moving an entry
// breaks rows such as "P2 S4 U2".
const std::pair<char, const std::span<const int>&> GROUPS[] = {
    { 'A', LevelData::STANDARD_LEVEL_GROUP_A },
    { 'B', LevelData::STANDARD_LEVEL_GROUP_B },
    { 'C', LevelData::STANDARD_LEVEL_GROUP_C },
    { 'D', LevelData::STANDARD_LEVEL_GROUP_D },
    { 'E', LevelData::STANDARD_LEVEL_GROUP_E },
    { 'F', LevelData::STANDARD_LEVEL_GROUP_F },
    { 'G', LevelData::STANDARD_LEVEL_GROUP_G },
    { 'N', LevelData::SPECIAL_LEVEL_GROUP_N },
    { 'O', LevelData::SPECIAL_LEVEL_GROUP_O },
    { 'P', LevelData::SPECIAL_LEVEL_GROUP_P },
    { 'Q', LevelData::SPECIAL_LEVEL_GROUP_Q },
    { 'R', LevelData::SPECIAL_LEVEL_GROUP_R },
    { 'S', LevelData::SPECIAL_LEVEL_GROUP_S },
    { 'T', LevelData::SPECIAL_LEVEL_GROUP_T },
    { 'U', LevelData::SPECIAL_LEVEL_GROUP_U },
};

TEST(LevelData, LevelTypesTable)
{
    const auto& types = LevelData::LEVEL_TYPES();
    // With equal sizes and each row found below, the level data can hold no type that is missing
    // from the table.
    ASSERT_EQ(types.size(), std::size(TYPES));
    // Remembers where the first type using each list keeps its ids.
    std::map<std::string, const int*> listObjects;
    for (const TypeRow& row : TYPES) {
        const Level* level = LevelData::findLevelType(row.id);
        ASSERT_NE(level, nullptr) << row.id;
        EXPECT_EQ(level->type, row.id);
        EXPECT_EQ(level->state, row.sixtySecs ? EntryState::InitSixtySecs : EntryState::InitDelivery) << row.id;
        EXPECT_EQ(level->pace, row.pace) << row.id;
        EXPECT_EQ(std::vector<int>(level->deliveries.begin(), level->deliveries.end()), LISTS.at(row.list)) << row.id;
        EXPECT_EQ(level->features, row.features) << row.id;
        // The sixth ball must draw from the very same list as the other balls, since bowlsFrom
        // goes by identity.
        EXPECT_TRUE(level->bowlsFrom(level->sixthBallDeliveries)) << row.id;
        // Types that name one list share that one list object.
        const auto [known, added] = listObjects.emplace(row.list, level->deliveries.data());
        // emplace keeps an existing entry, so from the second type on this compares with the first
        // type's address.
        EXPECT_EQ(known->second, level->deliveries.data()) << row.id << " " << row.list;
        // A random pace mixes thousands digits, so only fixed paces are checked: 2232 / 1000 = 2.
        if (row.pace != zorvath::Constant::SPEED_RANDOM) {
            for (int id : level->deliveries)
                EXPECT_EQ(id / 1000, row.pace) << row.id;
        }
    }
    // Twelve is also the size of LISTS, so no expected list goes unused.
    EXPECT_EQ(listObjects.size(), 12u);
    for (int missing : { 0, 42, 98, 100, -1 })
        EXPECT_EQ(LevelData::findLevelType(missing), nullptr) << missing;
}

TEST(LevelData, OnlyTheBaseballTypeBowlsTheBaseballList)
{
    for (const auto& [id, level] : LevelData::LEVEL_TYPES())
        EXPECT_EQ(level.bowlsFrom(LevelData::DELIVERIES_BASEBALL), id == zorvath::LevelTypeIds::special_fast_Baseballs)
            << id;
    // Equal contents are not the same list.
    static const int copy[] = { 3022, 3032 };
    EXPECT_FALSE(LevelData::findLevelType(19)->bowlsFrom(copy));
}

TEST(LevelData, LevelGroupsTable)
{
    // Rebuilds each type's groups string from the real groups, for comparison with the rows.
    std::map<int, std::string> placed;
    std::size_t positions = 0;
    for (const auto& [letter, group] : GROUPS) {
        std::map<int, int> counts;
        for (int id : group) {
            ASSERT_NE(LevelData::findLevelType(id), nullptr) << letter << " " << id;
            ++counts[id];
        }
        // A space goes in only before the second and later places, so type 32 grows from "Q3" to
        // "Q3 S3".
        for (const auto& [id, count] : counts)
            placed[id] += std::string(placed[id].empty() ? "" : " ") + letter + std::to_string(count);
        positions += group.size();
    }
    // Sizes in the order of GROUPS, 106 positions in all.
    EXPECT_EQ(positions, 5u + 10 + 10 + 1 + 8 + 10 + 10 + 5 + 2 + 5 + 10 + 5 + 10 + 5 + 10);
    // A type in no group gets an empty string from operator[], which matches its empty row.
    for (const TypeRow& row : TYPES)
        EXPECT_EQ(placed[row.id], row.groups) << row.id;
}

TEST(LevelData, DeliveryIdsOfTheLevelDataAreTheTwentyNineWithStrokeRows)
{
    std::set<int> ids;
    for (const auto& [type, level] : LevelData::LEVEL_TYPES())
        ids.insert(level.deliveries.begin(), level.deliveries.end());
    // The 27 ids of ALL plus the two baseball ids. TEST_WICKET adds none, as 3121 is already in
    // ALL.
    EXPECT_EQ(ids.size(), 29u);
    for (int id : ids)
        EXPECT_NE(zorvath::Strokes::stroke("hit_" + std::to_string(id)), nullptr) << id;
    // The four rows without a path are bowled by nobody.
    for (int unused : { 2112, 2123, 2211, 2223 })
        EXPECT_FALSE(ids.contains(unused)) << unused;
    // The 29 bowled ids and the four unused ones make 33 stroke rows, which leaves no room for an
    // unknown row.
    EXPECT_EQ(zorvath::Strokes::strokeKeys().size(), ids.size() + 4);
    for (const char* straight : { "SLOW_STRAIGHT", "FAST_STRAIGHT", "ALL_STRAIGHT" })
        for (int id : LISTS.at(straight))
            EXPECT_EQ(id % 10, 2) << straight;
}

TEST(Level, GetRandomDeliveryWeighsRepeatedIds)
{
    const Level& mediumDifficult = *LevelData::findLevelType(17);
    // One value for each of the six positions: 0.17 × 6 = 1.02 picks position 1, and 0.84 × 6 =
    // 5.04 picks position 5.
    ScriptedRandomSource random { 0.0, 0.17, 0.34, 0.5, 0.67, 0.84 };
    std::vector<int> drawn;
    for (int i = 0; i < 6; ++i)
        drawn.push_back(mediumDifficult.getRandomDelivery(random));
    EXPECT_EQ(drawn, (std::vector<int> { 2122, 2132, 2222, 2232, 2222, 2122 }));

    const Level& testWicket = *LevelData::findLevelType(99);
    // With a single id, even a value just under 1 must stay on position 0.
    ScriptedRandomSource any { 0.0, 0.5, 0.9999999 };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(testWicket.getRandomSuperSixthDelivery(any), 3121);
}

TEST(Level, ALevelWithoutDeliveriesIsRefused)
{
    // Refused when built, since a later draw from an empty list would have no id to return.
    EXPECT_THROW(Level(1, EntryState::InitDelivery, 1, {}, {}), std::invalid_argument);
}

} // namespace
