/*
 * Checks how a game's list of 26 levels is drawn from the groups, replayed past its end and
 * overridden by a chosen type. Levels keeps the list and the choice in shared static state, which
 * the fixture resets around each test. Scripted random values fix each pick, and the count of
 * values left shows how many draws a call made. A change in the number or order of draws therefore
 * breaks these tests.
 */
#include "config/Levels.h"
#include "config/LevelData.h"

#include "support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using zorvath::Level;
using zorvath::Levels;
using zorvath_test_support::ScriptedRandomSource;

class LevelsTest : public testing::Test {
protected:
    // Reset on both sides, so neither a list nor a chosen type leaks into another test.
    void SetUp() override { Levels::reset(); }
    void TearDown() override { Levels::reset(); }

    static std::vector<int> types()
    {
        std::vector<int> ids;
        for (const Level* level : Levels::levels())
            ids.push_back(level->type);
        return ids;
    }

    // Queues the same value count times. 0.0 picks the first position of a group and 0.9999999 the
    // last.
    static void script(ScriptedRandomSource& random, double r, int count)
    {
        for (int i = 0; i < count; ++i)
            random.push(r);
    }
};

TEST_F(LevelsTest, TheListDrawsOnceFromEachGroupInOrder)
{
    EXPECT_TRUE(Levels::levels().empty());
    ScriptedRandomSource first;
    script(first, 0.0, 26);
    Levels::generateNewLevels(first);
    // Nothing left over means the 26 entries took all 26 values.
    EXPECT_EQ(first.remaining(), 0u);
    // The first position of each of A N B N B O C P D Q E R F Q E R F S E S F S G T F U.
    EXPECT_EQ(types(),
        (std::vector<int> {
            11, 37, 9, 37, 9, 23, 10, 27, 7, 32, 2, 28, 4, 32, 2, 28, 4, 39, 2, 39, 4, 39, 17, 29, 4, 39 }));

    ScriptedRandomSource last;
    script(last, 0.9999999, 26);
    Levels::generateNewLevels(last);
    EXPECT_EQ(types(),
        (std::vector<int> {
            8, 31, 14, 31, 14, 24, 15, 39, 7, 20, 6, 35, 3, 20, 6, 35, 3, 21, 6, 21, 3, 21, 4, 36, 3, 22 }));
}

TEST_F(LevelsTest, AGroupPositionIsTheFloorOfRTimesItsSize)
{
    // Group A is 11 11 11 8 8: 0.59 × 5 falls on position 2, 0.6 × 5 on position 3.
    for (const auto& [r, type] : { std::pair { 0.59, 11 }, std::pair { 0.6, 8 } }) {
        // The first value goes to entry 1, from group A; the zeros serve the other 25 entries.
        ScriptedRandomSource random { r };
        script(random, 0.0, 25);
        Levels::generateNewLevels(random);
        EXPECT_EQ(Levels::getLevel(1, random).type, type) << r;
    }
}

TEST_F(LevelsTest, LevelsPastTheListRepeatTheLastFourDrawnAfreshAtEachRound)
{
    ScriptedRandomSource random;
    script(random, 0.0, 26);
    Levels::generateNewLevels(random);
    for (int n = 1; n <= 26; ++n)
        EXPECT_EQ(Levels::getLevel(n, random).type, types()[static_cast<std::size_t>(n) - 1]) << n;
    EXPECT_EQ(Levels::getLevel(26, random).type, 39);

    // Level 27 redraws entries 23 to 26 from G, T, F and U and plays the new entry 23.
    script(random, 0.9999999, 4);
    EXPECT_EQ(Levels::getLevel(27, random).type, 4);
    // Level 27 used all four values, so levels 28 to 30 must read the stored entries without
    // drawing.
    EXPECT_EQ(random.remaining(), 0u);
    // Entries before the last four survive the redraw.
    EXPECT_EQ(types()[0], 11);
    EXPECT_EQ(Levels::getLevel(28, random).type, 36);
    EXPECT_EQ(Levels::getLevel(29, random).type, 3);
    EXPECT_EQ(Levels::getLevel(30, random).type, 22);

    script(random, 0.0, 4);
    EXPECT_EQ(Levels::getLevel(31, random).type, 17);
    // Levels 32 and 33 are skipped, yet 34 is ready because 31 redrew the whole round.
    EXPECT_EQ(Levels::getLevel(34, random).type, 39);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(Levels::levels().size(), 26u);

    // A far level maps onto the same four entries: 999 = 27 + 4 × 243.
    script(random, 0.9999999, 4);
    // The jump costs one redraw of four values, not one for each round passed over.
    EXPECT_EQ(Levels::getLevel(999, random).type, 4);
    EXPECT_EQ(Levels::getLevel(1000, random).type, 36);
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(LevelsTest, LevelZeroOrBelowPlaysEntryOne)
{
    ScriptedRandomSource random;
    script(random, 0.9999999, 26);
    EXPECT_EQ(Levels::getLevel(0, random).type, 8);
    // Reuses the list drawn by the call above, so the 26 values suffice for both.
    EXPECT_EQ(Levels::getLevel(-3, random).type, 8);
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(LevelsTest, GetLevelDrawsAListWhenThereIsNone)
{
    ScriptedRandomSource random;
    script(random, 0.0, 26);
    // Entry 9 comes from group D, whose single position makes it type 7 whatever the draw.
    EXPECT_EQ(Levels::getLevel(9, random).type, 7);
    EXPECT_EQ(Levels::levels().size(), 26u);
}

TEST_F(LevelsTest, GetLevelByTypeIdHonoursAnyStoredTypeAndFallsBackToTheLevel)
{
    // Left empty because a known type needs no random value.
    ScriptedRandomSource none;
    // Type 19 is in no group, yet a stored 19 comes back, and nothing is drawn.
    EXPECT_EQ(&Levels::getLevelByTypeId(19, 5, none), zorvath::LevelData::findLevelType(19));
    EXPECT_TRUE(Levels::levels().empty());

    ScriptedRandomSource random;
    script(random, 0.0, 26);
    // Type 0 does not exist, so level 5 decides, and the list is drawn on the way.
    EXPECT_EQ(Levels::getLevelByTypeId(0, 5, random).type, 9);
    for (int missing : { 42, 98, 100, -1 })
        EXPECT_EQ(&Levels::getLevelByTypeId(missing, 5, random), Levels::levels()[4]) << missing;
    // Only the first fallback drew a list; the four after it shared that one.
    EXPECT_EQ(random.remaining(), 0u);
}

TEST_F(LevelsTest, AChosenTypeFillsEveryDrawUntilClearedOrReset)
{
    Levels::fillWith(39);
    ScriptedRandomSource none;
    // The script is empty, as a chosen type fills the list without drawing.
    Levels::generateNewLevels(none);
    ASSERT_EQ(Levels::levels().size(), 26u);
    EXPECT_EQ(types(), std::vector<int>(26, 39));
    // The redraw at level 27 keeps to the chosen type too.
    EXPECT_EQ(Levels::getLevel(27, none).type, 39);
    EXPECT_EQ(Levels::chosenType(), 39);

    EXPECT_THROW(Levels::fillWith(42), std::invalid_argument);
    // A refused type leaves the earlier choice in force.
    EXPECT_EQ(Levels::chosenType(), 39);

    Levels::fillWith(std::nullopt);
    ScriptedRandomSource random;
    script(random, 0.0, 26);
    Levels::generateNewLevels(random);
    EXPECT_EQ(Levels::getLevel(1, random).type, 11);

    Levels::fillWith(7);
    Levels::reset();
    EXPECT_EQ(Levels::chosenType(), std::nullopt);
}

} // namespace
