/*
 * Checks the batting tables and lookups in Strokes: press times become timing slots, slots index
 * result and score arrays, and delivery keys lead to rows of shots with their outcomes. Slots 0 to
 * 10 form the hit window with 5 as the perfect one, and the expected values are written out here
 * by hand or derived from another table. Most of the data is only read. The exception is the shot
 * that a row entry remembers after a random draw, which is shared by the whole program and has to
 * be reset around a test that draws.
 */
#include "config/Strokes.h"

#include "support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>

namespace {

using zorvath::HitResultArray;
using zorvath::HitScoreArray;
using zorvath::ShotOutcome;
using zorvath::Strokes;
using zorvath_test_support::ScriptedRandomSource;

// Holds references, not copies, because one test compares the addresses of the arrays themselves.
struct Pair {
    const char* name;
    const HitResultArray& results;
    const HitScoreArray& scores;
    // Whether an edge still earns two runs. It does in the two pairs without stumps and scores 0
    // in the others.
    bool edgeScoresTwo;
};

// The order matters: the hand-added totals further down are matched to these entries by index.
const Pair PAIRS[] = {
    { "standard", Strokes::HIT_RESULT_ARRAY, Strokes::HIT_SCORE_ARRAY, false },
    { "easy", Strokes::EASY_HIT_RESULT_ARRAY, Strokes::EASY_HIT_SCORE_ARRAY, false },
    { "noStumps", Strokes::NOSTUMPS_HIT_RESULT_ARRAY, Strokes::NOSTUMPS_HIT_SCORE_ARRAY, true },
    { "noStumpsEasy", Strokes::NOSTUMPS_EASY_HIT_RESULT_ARRAY, Strokes::NOSTUMPS_EASY_HIT_SCORE_ARRAY, true },
    { "golf", Strokes::GOLF_HIT_RESULT_ARRAY, Strokes::GOLF_HIT_SCORE_ARRAY, false },
    { "superBat", Strokes::SUPERBAT_HIT_RESULT_ARRAY, Strokes::SUPERBAT_HIT_SCORE_ARRAY, false },
    { "superBatEasy", Strokes::SUPERBAT_EASY_HIT_RESULT_ARRAY, Strokes::SUPERBAT_EASY_HIT_SCORE_ARRAY, false },
};

// Lists a whole array in a failure message, so that a shifted table can be recognised at a glance.
std::string joined(const HitResultArray& results)
{
    std::string text;
    for (std::string_view r : results)
        text += std::string(r) + " ";
    return text;
}

TEST(Strokes, TimingSlotRoundsHalvesUpAndOnlySlotsZeroToTenAreInTheWindow)
{
    struct Case {
        double slots;
        int slot;
        bool inWindow;
    };
    // Rounding is floor(slots + 0.5). So -0.5 becomes 0 and still counts, the next double below it
    // becomes -1, and 10.5 becomes 11 and falls out of the window.
    const Case cases[] = {
        { -0.5, 0, true },
        { std::nextafter(-0.5, -1.0), -1, false },
        { 0, 0, true },
        { 2.5, 3, true },
        { 4.5, 5, true },
        { 10.49, 10, true },
        { 10.5, 11, false },
    };
    for (const Case& c : cases) {
        // A window opening at 0 keeps the slot count exact, so the halves are true halves.
        const int slot = Strokes::timingSlot(c.slots / 28.8, 0);
        EXPECT_EQ(slot, c.slot) << c.slots;
        EXPECT_EQ(Strokes::inWindow(slot), c.inWindow) << c.slots;
    }
}

TEST(Strokes, TimingSlotsBeyondReachAreHeldAndATimeThatIsNotANumberIsALateMiss)
{
    struct Case {
        double seconds;
        int slot;
    };
    // 1e10 seconds is about 2.9e11 slots, more than an int can hold, so the value has to be
    // limited before it is converted. NaN takes the positive limit and therefore reads as late,
    // not early.
    const Case cases[] = {
        { 1e10, Strokes::SLOT_LIMIT },
        { -1e10, -Strokes::SLOT_LIMIT },
        { std::numeric_limits<double>::infinity(), Strokes::SLOT_LIMIT },
        { std::numeric_limits<double>::quiet_NaN(), Strokes::SLOT_LIMIT },
    };
    for (const Case& c : cases) {
        const int slot = Strokes::timingSlot(c.seconds, 0.5);
        EXPECT_EQ(slot, c.slot) << c.seconds;
        EXPECT_EQ(Strokes::resultAt(Strokes::HIT_RESULT_ARRAY, slot), Strokes::RESULT_MISS) << c.seconds;
    }
    // A window start that is NaN has to end in the same place as a press time that is NaN.
    EXPECT_EQ(Strokes::timingSlot(0.5, std::numeric_limits<double>::quiet_NaN()), Strokes::SLOT_LIMIT);
}

TEST(Strokes, PressAtTheBatIsLateForEveryPace)
{
    for (int pace = 1; pace <= 3; ++pace) {
        const auto& spans = Strokes::HIT_START_ARRAY[static_cast<std::size_t>(pace)];
        // spans[0] is the moment the window opens and spans[1] the time from there until the ball
        // reaches the bat. A slot lasts 1 / 28.8 seconds, so the perfect slot 5 comes about 0.174
        // seconds after the opening.
        const double window = spans[0];
        EXPECT_EQ(Strokes::timingSlot(window + 5 / 28.8, window), 5) << pace;
        const int atBat = Strokes::timingSlot(window + spans[1], window);
        // For paces 1 and 2 the span is 0.3869 * 28.8 = 11.14, which rounds to 11. For pace 3 it
        // is 0.4514 * 28.8 = 13. Both lie past slot 10.
        EXPECT_EQ(atBat, pace == 3 ? 13 : 11) << pace;
        EXPECT_EQ(Strokes::resultAt(Strokes::HIT_RESULT_ARRAY, atBat), Strokes::RESULT_MISS);
        EXPECT_EQ(Strokes::scoreAt(Strokes::HIT_SCORE_ARRAY, atBat), 0);
    }
}

TEST(Strokes, HitWindowSpansAddUpToTheFixedMoments)
{
    // Moments counted from the start, while the table under test stores the spans between them.
    // Pace 1 reads 0.7738, then 0.7738 + 0.3869 = 1.1607, then + 0.2034 = 1.3641. Row 0 stays
    // empty because no pace has that number.
    const double expected[4][3] = { {}, { 0.7738095, 1.1607143, 1.3640873 }, { 0.5357143, 0.9226190, 1.0962302 },
        { 0.3819444, 0.8333333, 1.0069444 } };
    for (std::size_t pace = 1; pace <= 3; ++pace) {
        const auto& s = Strokes::HIT_START_ARRAY[pace];
        EXPECT_NEAR(s[0], expected[pace][0], 1e-7);
        EXPECT_NEAR(s[0] + s[1], expected[pace][1], 1e-7);
        EXPECT_NEAR(s[0] + s[1] + s[2], expected[pace][2], 1e-7);
    }
    // Row 0 holds NaN, so a pace of 0 used by mistake gives a miss and not a plausible time.
    EXPECT_TRUE(std::isnan(Strokes::HIT_START_ARRAY[0][0]));
    EXPECT_NEAR(Strokes::ANIMATION_TIME_TO_HIT, 0.2291667, 1e-7);
}

TEST(Strokes, EachPairFollowsItsLadderOfResultsOutFromThePerfectSlot)
{
    // From slot 5 outwards the standard pair steps down one result a slot; golf keeps only the
    // big hits and the edge. Each easier pair is its harder pair moved one slot outwards, and
    // the pairs without stumps read as the ones with them.
    const std::string_view standard[] = { "Six", "Four", "Three", "Two", "Edge", "Miss" };
    const std::string_view golf[] = { "Six", "Six", "Four", "Edge", "Miss", "Miss" };
    // Only slots 5 to 10 are compared here. The symmetry test below carries the result over to
    // slots 0 to 4.
    for (std::size_t k = 0; k <= 5; ++k) {
        EXPECT_EQ(Strokes::HIT_RESULT_ARRAY[5 + k], standard[k]) << k;
        EXPECT_EQ(Strokes::GOLF_HIT_RESULT_ARRAY[5 + k], golf[k]) << k;
    }
    const std::pair<const HitResultArray&, const HitResultArray&> easier[] = {
        { Strokes::HIT_RESULT_ARRAY, Strokes::EASY_HIT_RESULT_ARRAY },
        { Strokes::NOSTUMPS_HIT_RESULT_ARRAY, Strokes::NOSTUMPS_EASY_HIT_RESULT_ARRAY },
        { Strokes::SUPERBAT_HIT_RESULT_ARRAY, Strokes::SUPERBAT_EASY_HIT_RESULT_ARRAY },
    };
    for (const auto& [hard, easy] : easier) {
        // Slot 5 needs its own check. The shift below starts at easy[4] = hard[5], and carrying it
        // on to slot 5 would wrongly ask for hard[6], a Four in the standard pair.
        EXPECT_EQ(easy[5], "Six");
        for (std::size_t slot = 0; slot < 5; ++slot)
            EXPECT_EQ(easy[slot], hard[slot + 1]) << joined(easy) << " at " << slot;
    }
    // operator== compares contents here. That these are still separate objects is checked in the
    // next test.
    EXPECT_EQ(Strokes::NOSTUMPS_HIT_RESULT_ARRAY, Strokes::HIT_RESULT_ARRAY);
    EXPECT_EQ(Strokes::NOSTUMPS_EASY_HIT_RESULT_ARRAY, Strokes::EASY_HIT_RESULT_ARRAY);
    EXPECT_EQ(Strokes::SUPERBAT_HIT_RESULT_ARRAY, Strokes::EASY_HIT_RESULT_ARRAY);

    // The runs of all eleven slots, added up by hand.
    const int totals[] = { 24, 36, 28, 40, 26, 36, 48 };
    for (std::size_t i = 0; i < std::size(PAIRS); ++i) {
        int runs = 0;
        for (const int score : PAIRS[i].scores)
            runs += score;
        EXPECT_EQ(runs, totals[i]) << PAIRS[i].name;
    }
}

TEST(Strokes, TimingTablesAreSymmetricDistinctAndAgreeWithTheirScores)
{
    // Collected as untyped addresses, since the result arrays and the score arrays have different
    // types.
    std::set<const void*> arrays;
    for (const Pair& pair : PAIRS) {
        arrays.insert(&pair.results);
        arrays.insert(&pair.scores);
        for (std::size_t slot = 0; slot < 11; ++slot) {
            // Slots mirror around 5, so pressing one slot early pays the same as pressing one slot
            // late.
            EXPECT_EQ(pair.results[slot], pair.results[10 - slot]) << pair.name << " " << slot;
            EXPECT_EQ(pair.scores[slot], pair.scores[10 - slot]) << pair.name << " " << slot;
            const std::string_view result = pair.results[slot];
            const int score = pair.scores[slot];
            // The score has to follow from the result text. Only the edge also depends on the
            // pair, and a misspelt text ends in the last branch as a failure.
            if (result == Strokes::RESULT_MISS)
                EXPECT_EQ(score, 0) << pair.name << " " << slot;
            else if (result == Strokes::RESULT_EDGE)
                EXPECT_EQ(score, pair.edgeScoresTwo ? 2 : 0) << pair.name << " " << slot;
            else if (result == Strokes::RESULT_TWO)
                EXPECT_EQ(score, 2) << pair.name;
            else if (result == Strokes::RESULT_THREE)
                EXPECT_EQ(score, 3) << pair.name;
            else if (result == Strokes::RESULT_FOUR)
                EXPECT_EQ(score, 4) << pair.name;
            else if (result == Strokes::RESULT_SIX)
                EXPECT_EQ(score, 6) << pair.name;
            else
                ADD_FAILURE() << pair.name << " has the unknown result " << result;
        }
    }
    // Equal contents, fourteen objects: a pair in force is recognised by address.
    EXPECT_EQ(arrays.size(), 14u);
    EXPECT_EQ(Strokes::HIT_RESULT_ARRAY, Strokes::NOSTUMPS_HIT_RESULT_ARRAY);
    EXPECT_NE(&Strokes::HIT_RESULT_ARRAY, &Strokes::NOSTUMPS_HIT_RESULT_ARRAY);
}

TEST(Strokes, ReadingOutsideTheWindowIsAMissForEveryPair)
{
    for (const Pair& pair : PAIRS) {
        // -1 and 11 are the nearest slots outside the window on either side.
        for (int slot : { -1, 11, 20 }) {
            EXPECT_EQ(Strokes::resultAt(pair.results, slot), Strokes::RESULT_MISS) << pair.name;
            EXPECT_EQ(Strokes::scoreAt(pair.scores, slot), 0) << pair.name;
        }
        EXPECT_EQ(Strokes::resultAt(pair.results, 5), pair.results[5]);
        EXPECT_EQ(Strokes::scoreAt(pair.scores, 5), pair.scores[5]);
    }
}

TEST(Strokes, StrokeRowsTable)
{
    const auto keys = Strokes::strokeKeys();
    ASSERT_EQ(keys.size(), 33u);
    // In these four rows both the left and the right shot reach the ball. In every other row
    // exactly one of them does, so a wrong button always costs the hit there.
    const std::set<std::string_view> bothShotsMeet { "hit_1121", "hit_1122", "hit_1123", "hit_1223" };
    const std::set<std::string_view> animations { "Cut0", "Glance0", "Hook0", "Offdrive0", "Pull0", "Swab0", "Sweep0" };
    for (std::string_view key : keys) {
        // The pointer leads into the shared table itself and is not const, which is what allows a
        // drawn shot to be remembered.
        zorvath::ShotRow* row = Strokes::stroke(key);
        ASSERT_NE(row, nullptr) << key;
        int meeting = 0;
        for (int shot : { Strokes::SHOT_LEFT, Strokes::SHOT_RIGHT }) {
            const ShotOutcome& entry = (*row)[static_cast<std::size_t>(shot)];
            ASSERT_FALSE(entry.shots.empty()) << key;
            for (std::string_view animation : entry.shots)
                EXPECT_TRUE(animations.contains(animation)) << key << " " << animation;
            EXPECT_NE(entry.outcome, ShotOutcome::BALL_HITS_HEAD) << key;
            meeting += entry.outcome == ShotOutcome::BALL_HITS_BAT ? 1 : 0;
        }
        EXPECT_EQ(meeting, bothShotsMeet.contains(key) ? 2 : 1) << key;
        // Not playing a shot has a single animation, and the ball can then only pass or strike the
        // body, never the bat.
        const ShotOutcome& none = (*row)[Strokes::SHOT_NONE];
        ASSERT_EQ(none.shots.size(), 1u) << key;
        EXPECT_EQ(none.shots[0], "Stance") << key;
        EXPECT_TRUE(none.outcome == ShotOutcome::BALL_MISSES || none.outcome == ShotOutcome::BALL_HITS_BODY) << key;
    }
    // Unknown keys give null. The "hit_" prefix is part of the key, so the digits alone are not
    // enough.
    EXPECT_EQ(Strokes::stroke("hit_9999"), nullptr);
    EXPECT_EQ(Strokes::stroke("1121"), nullptr);
}

TEST(Strokes, StrokeRowEntriesAsTabled)
{
    struct Case {
        // Must name an existing row, because the loop dereferences the lookup's result directly.
        const char* key;
        int shot;
        // The order counts, since a random draw picks a shot by its index.
        std::vector<std::string_view> shots;
        int outcome;
    };
    const Case cases[] = {
        { "hit_1121", Strokes::SHOT_RIGHT, { "Offdrive0", "Sweep0" }, ShotOutcome::BALL_HITS_BAT },
        { "hit_1122", Strokes::SHOT_NONE, { "Stance" }, ShotOutcome::BALL_HITS_BODY },
        { "hit_1221", Strokes::SHOT_RIGHT, { "Cut0" }, ShotOutcome::BALL_HITS_BODY },
        { "hit_3132", Strokes::SHOT_LEFT, { "Glance0", "Swab0" }, ShotOutcome::BALL_MISSES },
        { "hit_3222", Strokes::SHOT_NONE, { "Stance" }, ShotOutcome::BALL_HITS_BODY },
        { "hit_3221", Strokes::SHOT_NONE, { "Stance" }, ShotOutcome::BALL_MISSES },
        { "hit_3322", Strokes::SHOT_LEFT, { "Hook0" }, ShotOutcome::BALL_HITS_BAT },
        { "hit_3322", Strokes::SHOT_RIGHT, { "Cut0" }, ShotOutcome::BALL_MISSES },
        { "hit_3022", Strokes::SHOT_LEFT, { "Pull0" }, ShotOutcome::BALL_HITS_BAT },
    };
    for (const Case& c : cases) {
        const ShotOutcome& entry = (*Strokes::stroke(c.key))[static_cast<std::size_t>(c.shot)];
        EXPECT_EQ(std::vector<std::string_view>(entry.shots.begin(), entry.shots.end()), c.shots) << c.key;
        EXPECT_EQ(entry.outcome, c.outcome) << c.key << " " << c.shot;
    }
}

TEST(Strokes, GetRandomShotDrawsByFloorAndEachEntryRemembersItsOwnDraw)
{
    // Other tests may have drawn from the same table before, so the memory is cleared before it is
    // checked for being empty.
    Strokes::resetSelectedShots();
    ShotOutcome& glanceOrSwab = (*Strokes::stroke("hit_3121"))[Strokes::SHOT_LEFT];
    ShotOutcome& sameListElsewhere = (*Strokes::stroke("hit_3122"))[Strokes::SHOT_LEFT];
    EXPECT_TRUE(glanceOrSwab.selectedShot.empty());
    // Used up in this order. With two shots the index is floor(value * 2): 0.49 gives 0, 0.5 gives
    // 1 and 0.999999 still gives 1, so the end of the list is not overrun.
    ScriptedRandomSource random { 0.49, 0.5, 0.999999 };
    EXPECT_EQ(glanceOrSwab.getRandomShot(random), "Glance0");
    EXPECT_EQ(glanceOrSwab.getRandomShot(random), "Swab0");
    EXPECT_EQ(glanceOrSwab.selectedShot, "Swab0");
    // Both entries offer the same two shots, yet a draw from one must not show up in the other.
    EXPECT_TRUE(sameListElsewhere.selectedShot.empty());
    EXPECT_EQ(sameListElsewhere.getRandomShot(random), "Swab0");
    Strokes::resetSelectedShots();
    EXPECT_TRUE(glanceOrSwab.selectedShot.empty());
}

TEST(Strokes, ShotResultsTable)
{
    const auto names = Strokes::shotResultNames();
    // As many names as there are ball paths in Timelines once its 29 deliveries and 2 blows are
    // taken off the 116.
    EXPECT_EQ(names.size(), 85u);
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), 85u);
    // The index is the number of runs, with 0 standing for the edge.
    const std::pair<int, std::string_view> results[]
        = { { 0, "Edge" }, { 2, "Two" }, { 3, "Three" }, { 4, "Four" }, { 6, "Six" } };
    ASSERT_EQ(Strokes::shotAnimations().size(), 7u);
    for (std::string_view animation : Strokes::shotAnimations()) {
        const std::string stem(animation.substr(0, animation.size() - 1));
        // 1 and 5 are gaps between the valid indexes, -1 and 7 lie outside them. Either kind must
        // give an empty list and not fail.
        for (int empty : { 1, 5, -1, 7 })
            EXPECT_TRUE(Strokes::shotResults(animation, empty).empty()) << animation << " " << empty;
        for (const auto& [index, text] : results) {
            const auto paths = Strokes::shotResults(animation, index);
            EXPECT_FALSE(paths.empty()) << animation << " " << index;
            for (std::string_view path : paths) {
                // Animation without its digit, the result text, a variant digit.
                EXPECT_EQ(path.substr(0, path.size() - 1), stem + std::string(text)) << path;
                EXPECT_TRUE(path.back() >= '0' && path.back() <= '2') << path;
            }
        }
    }
    // begin and end come from two separate calls, which works only if both return a view of the
    // same stored list. The variants may have gaps: there is no GlanceThree1.
    EXPECT_EQ(std::vector<std::string_view>(
                  Strokes::shotResults("Glance0", 3).begin(), Strokes::shotResults("Glance0", 3).end()),
        (std::vector<std::string_view> { "GlanceThree0", "GlanceThree2" }));
    EXPECT_EQ(Strokes::shotResults("Hook0", 0).size(), 3u);
    EXPECT_EQ(Strokes::shotResults("Pull0", 4).size(), 2u);
    // Stance is the animation for playing no shot, so it has no results to look up.
    EXPECT_TRUE(Strokes::shotResults("Stance", 0).empty());
}

} // namespace
