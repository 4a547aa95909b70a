/*
 * Compares the ball paths in Timelines with an independent copy of their structure, then checks
 * rules that hold across the paths. A path is a list of frames with a time, an optional event and
 * the position and size of ball and shadow, where NaN means hidden. Times are step numbers divided
 * by a frame rate that depends on the kind of delivery. Later tests tie the paths to other tables:
 * bounce frames to the pitch points in Bounces, first frames and impacts to the scene anchors.
 */
#include "config/Timelines.h"

#include "art/SceneAnchors.h"
#include "config/Bounces.h"
#include "events/EventNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using zorvath::BallFrame;
using zorvath::BallPath;
using zorvath::Bounces;
using zorvath::EventNames;
using zorvath::Timelines;

namespace {

// The path tables written out again, in a form of their own: events as "frame:text" and hidden
// runs as "from-to", "all" or "" for none.
struct Row {
    const char* name;
    int frames;
    // The step on which the last frame falls. Usually it is frames - 1, but a held path ends
    // later: CutEdge2 has 7 frames, and its last one, index 6, falls on step 19.
    int endStep;
    // The number before the colon is a frame index, not a step. The two differ only for the last
    // frame of a held path.
    std::vector<std::string> events;
    const char* ballHidden;
    const char* shadowHidden;
};

// Kept in the order of Timelines::names(), which is compared element by element. A new path has to
// be entered at the same position in both.
const std::vector<Row> ROWS {
    { "C_1121", 67, 66, { "33:bounce" }, "", "54-66" },
    { "C_1122", 67, 66, { "33:bounce" }, "", "54-66" },
    { "C_1123", 61, 60, { "37:bounce" }, "", "54-60" },
    { "C_1131", 67, 66, { "33:bounce" }, "", "54-66" },
    { "C_1133", 67, 66, { "33:bounce" }, "", "54-66" },
    { "C_1221", 67, 66, { "22:bounce" }, "", "54-66" },
    { "C_1222", 67, 66, { "22:bounce" }, "", "54-66" },
    { "C_1223", 67, 66, { "22:bounce" }, "", "54-66" },
    { "C_1231", 67, 66, { "22:bounce" }, "", "54-66" },
    { "C_1232", 67, 66, { "22:bounce" }, "", "54-66" },
    { "C_1233", 67, 66, { "22:bounce" }, "", "54-66" },
    { "C_2122", 55, 54, { "28:bounce" }, "", "45-54" },
    { "C_2132", 55, 54, { "28:bounce" }, "", "45-54" },
    { "C_2222", 55, 54, { "17:bounce" }, "", "45-54" },
    { "C_2232", 55, 54, { "17:bounce" }, "", "45-54" },
    { "C_3022", 31, 30, {}, "", "" },
    { "C_3032", 33, 32, {}, "", "" },
    { "C_3121", 38, 37, { "24:bounce" }, "", "" },
    { "C_3122", 34, 33, { "24:bounce" }, "", "29-33" },
    { "C_3123", 34, 33, { "24:bounce" }, "", "29-33" },
    { "C_3132", 34, 33, { "24:bounce" }, "", "29-33" },
    { "C_3133", 34, 33, { "24:bounce" }, "", "29-33" },
    { "C_3221", 38, 37, { "14:bounce" }, "", "33-37" },
    { "C_3222", 38, 37, { "12:bounce" }, "", "33-37" },
    { "C_3223", 38, 37, { "12:bounce" }, "", "33-37" },
    { "C_3232", 38, 37, { "12:bounce" }, "", "33-37" },
    { "C_3233", 38, 37, { "14:bounce" }, "", "33-37" },
    { "C_3321", 38, 37, { "10:bounce" }, "", "33-37" },
    { "C_3322", 38, 37, { "10:bounce" }, "", "33-37" },
    { "BlowBody", 37, 36, {}, "", "all" },
    { "BlowSkull", 10, 9, {}, "", "all" },
    { "CutEdge2", 7, 19, { "1:hitStumps", "6:reactToShot" }, "5-6", "5-6" },
    { "CutTwo0", 27, 26, { "20:reactToShot" }, "", "7-26" },
    { "CutTwo1", 12, 19, { "11:reactToShot" }, "10-11", "10-11" },
    { "CutTwo2", 26, 25, { "19:reactToShot" }, "7-25", "" },
    { "CutThree2", 23, 34, { "22:reactToShot" }, "12-22", "21-22" },
    { "CutFour0", 12, 19, { "11:reactToShot" }, "10-11", "10-11" },
    { "CutFour1", 12, 19, { "11:reactToShot" }, "10-11", "10-11" },
    { "CutFour2", 10, 19, { "9:reactToShot" }, "8-9", "8-9" },
    { "CutSix0", 11, 19, { "10:reactToShot" }, "9-10", "9-10" },
    { "CutSix1", 10, 19, { "9:reactToShot" }, "8-9", "8-9" },
    { "CutSix2", 11, 19, { "10:reactToShot" }, "9-10", "all" },
    { "GlanceEdge1", 20, 19, { "1:hitStumps", "19:reactToShot" }, "", "all" },
    { "GlanceTwo0", 28, 27, { "27:reactToShot" }, "", "all" },
    { "GlanceTwo1", 62, 61, { "37:reactToShot" }, "", "all" },
    { "GlanceTwo2", 48, 47, { "39:reactToShot" }, "", "all" },
    { "GlanceThree0", 73, 72, { "56:reactToShot" }, "10-31", "" },
    { "GlanceThree2", 22, 21, { "21:reactToShot" }, "", "all" },
    { "GlanceFour0", 12, 19, { "11:reactToShot" }, "10-11", "10-11" },
    { "GlanceFour1", 48, 47, { "36:reactToShot" }, "", "13-47" },
    { "GlanceFour2", 30, 29, { "29:reactToShot" }, "", "13-29" },
    { "GlanceSix0", 11, 19, { "10:reactToShot" }, "9-10", "all" },
    { "GlanceSix1", 43, 42, { "23:reactToShot" }, "", "28-42" },
    { "GlanceSix2", 48, 47, { "20:reactToShot" }, "", "28-47" },
    { "HookEdge0", 86, 85, { "59:hitStumps", "68:reactToShot" }, "5-49", "78-85" },
    { "HookEdge1", 18, 19, { "2:hitStumps", "17:reactToShot" }, "16-17", "3-17" },
    { "HookEdge2", 32, 31, { "2:hitStumps", "21:reactToShot" }, "", "all" },
    { "HookTwo0", 65, 64, { "60:reactToShot" }, "5-33", "61-64" },
    { "HookTwo1", 63, 62, { "55:reactToShot" }, "", "all" },
    { "HookTwo2", 22, 21, { "21:reactToShot" }, "", "all" },
    { "HookThree1", 79, 78, { "52:reactToShot" }, "", "16-78" },
    { "HookThree2", 15, 19, { "14:reactToShot" }, "13-14", "13-14" },
    { "HookFour0", 21, 20, { "20:reactToShot" }, "", "13-20" },
    { "HookFour1", 50, 49, { "27:reactToShot" }, "", "17-49" },
    { "HookFour2", 67, 66, { "32:reactToShot" }, "", "20-66" },
    { "HookSix0", 11, 19, { "10:reactToShot" }, "9-10", "all" },
    { "HookSix1", 43, 42, { "35:reactToShot" }, "", "" },
    { "HookSix2", 102, 101, { "27:reactToShot" }, "", "51-101" },
    { "OffdriveEdge0", 12, 19, { "1:hitStumps", "11:reactToShot" }, "10-11", "all" },
    { "OffdriveEdge2", 17, 19, { "4:hitStumps", "16:reactToShot" }, "15-16", "all" },
    { "OffdriveTwo0", 65, 64, { "44:reactToShot" }, "", "all" },
    { "OffdriveTwo1", 36, 35, { "35:reactToShot" }, "", "all" },
    { "OffdriveTwo2", 80, 79, { "56:reactToShot" }, "", "all" },
    { "OffdriveThree1", 70, 69, { "54:reactToShot" }, "", "17-69" },
    { "OffdriveThree2", 14, 19, { "13:reactToShot" }, "12-13", "12-13" },
    { "OffdriveFour0", 40, 39, { "19:reactToShot" }, "", "9-39" },
    { "OffdriveFour1", 40, 39, { "19:reactToShot" }, "", "9-39" },
    { "OffdriveFour2", 55, 54, { "44:reactToShot" }, "9-24", "50-54" },
    { "OffdriveSix0", 86, 85, { "62:reactToShot" }, "", "79-85" },
    { "OffdriveSix1", 81, 80, { "52:reactToShot" }, "", "78-80" },
    { "OffdriveSix2", 113, 112, { "63:reactToShot", "72:smashTvRight" }, "", "74-112" },
    { "PullEdge1", 10, 19, { "1:hitStumps", "9:reactToShot" }, "8-9", "all" },
    { "PullTwo0", 63, 62, { "57:reactToShot" }, "", "all" },
    { "PullTwo1", 19, 19, { "18:reactToShot" }, "17-18", "all" },
    { "PullTwo2", 61, 60, { "48:reactToShot" }, "", "all" },
    { "PullThree1", 29, 28, { "28:reactToShot" }, "", "27-28" },
    { "PullFour1", 44, 43, { "22:reactToShot" }, "", "11-43" },
    { "PullFour2", 61, 60, { "23:reactToShot" }, "", "30-60" },
    { "PullSix0", 13, 19, { "12:reactToShot" }, "11-12", "all" },
    { "PullSix1", 43, 42, { "35:reactToShot" }, "", "36-42" },
    { "PullSix2", 102, 101, { "27:reactToShot" }, "", "51-101" },
    { "SwabEdge1", 20, 19, { "2:hitStumps", "19:reactToShot" }, "", "all" },
    { "SwabTwo0", 28, 27, { "27:reactToShot" }, "", "all" },
    { "SwabTwo1", 62, 61, { "37:reactToShot" }, "", "all" },
    { "SwabTwo2", 48, 47, { "39:reactToShot" }, "", "all" },
    { "SwabThree0", 73, 72, { "63:reactToShot" }, "10-31", "" },
    { "SwabThree2", 22, 21, { "21:reactToShot" }, "", "all" },
    { "SwabFour0", 34, 33, { "33:reactToShot" }, "", "10-33" },
    { "SwabFour1", 48, 47, { "36:reactToShot" }, "", "13-47" },
    { "SwabFour2", 48, 47, { "36:reactToShot" }, "", "13-47" },
    { "SwabSix0", 84, 83, { "42:reactToShot" }, "", "50-83" },
    { "SwabSix1", 62, 61, { "37:reactToShot", "61:smashTvLeft" }, "", "30-61" },
    { "SwabSix2", 12, 19, { "11:reactToShot" }, "10-11", "10-11" },
    { "SweepEdge2", 7, 19, { "1:hitStumps", "6:reactToShot" }, "5-6", "5-6" },
    { "SweepTwo0", 27, 26, { "26:reactToShot" }, "", "7-26" },
    { "SweepTwo1", 12, 19, { "11:reactToShot" }, "10-11", "10-11" },
    { "SweepTwo2", 26, 25, { "25:reactToShot" }, "7-25", "" },
    { "SweepThree0", 14, 19, { "13:reactToShot" }, "12-13", "all" },
    { "SweepThree1", 20, 19, { "19:reactToShot" }, "18-19", "all" },
    { "SweepThree2", 21, 20, { "20:reactToShot" }, "12-20", "" },
    { "SweepFour0", 12, 19, { "11:reactToShot" }, "10-11", "9-11" },
    { "SweepFour1", 9, 19, { "8:reactToShot" }, "7-8", "7-8" },
    { "SweepFour2", 10, 19, { "9:reactToShot" }, "8-9", "8-9" },
    { "SweepSix0", 14, 19, { "13:reactToShot" }, "12-13", "12-13" },
    { "SweepSix1", 10, 14, { "9:reactToShot" }, "8-9", "8-9" },
    { "SweepSix2", 11, 19, { "10:reactToShot" }, "9-10", "all" },
};

// Tells whether a frame lies in a hidden run, both ends included: "54-66" covers 54 and 66. A text
// with no dash would be read as one single frame, because npos + 1 wraps round to 0.
bool hiddenIn(const std::string& run, int frame)
{
    if (run.empty()) {
        return false;
    }
    if (run == "all") {
        return true;
    }
    const size_t dash = run.find('-');
    return frame >= std::stoi(run.substr(0, dash)) && frame <= std::stoi(run.substr(dash + 1));
}

// Deliveries whose first digit is 3 run on the faster clock factor. Shots and blows do not start
// with "C_" and so use the other one.
bool isFast(std::string_view name)
{
    return name.starts_with("C_3");
}

double stepTime(int step, bool fast)
{
    // The results are compared for exact equality, so the order of operations matters. 48.0 * 0.7
    // is 33.599999999999994 in binary, and dividing by a literal 33.6 could change the last bit of
    // a time.
    return step / (48.0 * (fast ? 0.6 : 0.7));
}

// Looks up a path that has to exist. A missing one throws with its name, so the test fails with a
// clear message and no null pointer is followed.
const BallPath& path(std::string_view name)
{
    const BallPath* found = Timelines::find(name);
    if (found == nullptr) {
        throw std::runtime_error("no path " + std::string(name));
    }
    return *found;
}

// True for multiples of 0.05, compared exactly: -45.8 * 20 rounds to -916, and -916 / 20.0 gives
// the same double again. NaN is never on the grid, so hidden values have to be left out
// beforehand.
bool onGrid(double value)
{
    return value == std::round(value * 20) / 20.0;
}

} // namespace

TEST(Timelines, NamesAreExactlyTheTableInOrder)
{
    std::vector<std::string_view> expected;
    for (const Row& row : ROWS) {
        expected.emplace_back(row.name);
    }
    EXPECT_EQ(Timelines::names(), expected);
}

TEST(Timelines, EveryRowMatchesFramesStepsEventsAndHiddenRuns)
{
    for (const Row& row : ROWS) {
        SCOPED_TRACE(row.name);
        const BallPath& frames = path(row.name);
        // Stops the test here on a mismatch, because the loop below indexes by the row's count and
        // would run past the end of a shorter path.
        ASSERT_EQ(static_cast<int>(frames.size()), row.frames);
        const bool fast = isFast(row.name);
        std::map<int, std::string> events;
        for (const std::string& event : row.events) {
            const size_t colon = event.find(':');
            // "33:bounce" becomes the entry 33 -> "bounce".
            events[std::stoi(event.substr(0, colon))] = event.substr(colon + 1);
        }
        for (int k = 0; k < row.frames; ++k) {
            SCOPED_TRACE(k);
            const BallFrame& frame = frames[k];
            // Only the last frame can leave the regular one step per frame.
            const int step = k == row.frames - 1 ? row.endStep : k;
            EXPECT_EQ(frame.time, stepTime(step, fast));
            // Frames not listed must have an empty event, so an extra event in the path fails as
            // well as a missing one.
            EXPECT_EQ(frame.event, events.contains(k) ? events[k] : "");
            // Looking at x alone is enough. EveryFrameKeepsThePathForm makes sure that the other
            // three values of the group are hidden together with it.
            EXPECT_EQ(std::isnan(frame.ballX), hiddenIn(row.ballHidden, k));
            EXPECT_EQ(std::isnan(frame.shadowX), hiddenIn(row.shadowHidden, k));
        }
    }
}

TEST(Timelines, AggregateCounts)
{
    size_t frames = 0;
    std::map<std::string, int> perResult;
    int fast = 0;
    int deliveries = 0;
    for (std::string_view name : Timelines::names()) {
        frames += path(name).size();
        deliveries += name.starts_with("C_");
        fast += isFast(name);
        for (const char* result : { "Edge", "Two", "Three", "Four", "Six" }) {
            // Adds 1 when the name contains the result word. The five counts sum to 85, which with
            // 29 deliveries and 2 blows accounts for all 116 paths.
            perResult[result] += name.find(result) != std::string_view::npos;
        }
    }
    EXPECT_EQ(Timelines::names().size(), 116u);
    // Going through a set shows that no name occurs twice.
    EXPECT_EQ(std::set<std::string_view>(Timelines::names().begin(), Timelines::names().end()).size(), 116u);
    EXPECT_EQ(frames, 4670u);
    EXPECT_EQ(deliveries, 29);
    EXPECT_EQ(fast, 14);
    EXPECT_EQ(perResult["Edge"], 10);
    EXPECT_EQ(perResult["Two"], 21);
    EXPECT_EQ(perResult["Three"], 13);
    EXPECT_EQ(perResult["Four"], 20);
    EXPECT_EQ(perResult["Six"], 21);
}

TEST(Timelines, TimesAreTheRecordedQuotients)
{
    // 18 / (48.0 * 0.6) ends one bit above 0.625, because the product lies slightly below 28.8.
    // The line after it guards against times written with the tidier quotient.
    EXPECT_EQ(path("C_3121")[18].time, 0.6250000000000001);
    EXPECT_NE(path("C_3121")[18].time, 0.625);
    EXPECT_EQ(path("C_1121")[19].time, 0.5654761904761906);
    // Steps over 48 x 0.7 = 33.599999999999994 frames a second, worked out once by hand.
    EXPECT_EQ(path("CutEdge2")[5].time, 0.14880952380952384);
    // The last frame of a held path: index 6 but step 19, hence the same time as frame 19 of
    // C_1121 above.
    EXPECT_EQ(path("CutEdge2")[6].time, 0.5654761904761906);
    // Step 34 for a path of 23 frames, the latest end among the held ones.
    EXPECT_EQ(path("CutThree2").back().time, 1.011904761904762);
    EXPECT_EQ(path("SweepSix1").back().time, 0.41666666666666674);
    EXPECT_EQ(path("OffdriveSix2").back().time, 3.333333333333334);
    EXPECT_EQ(path("C_1123").back().time, 1.785714285714286);
}

// Independent of the table above: the paths whose last step is held, counted from the frames.
TEST(Timelines, HeldEndsHideTheBallForTheirLastTwoFramesAndReactOnTheLast)
{
    const double step = 1 / (48.0 * 0.7);
    int held = 0;
    std::set<std::string_view> regularAtNineteen;
    // Start value above any real hold, so the first held path replaces it.
    int shortestHold = 1000;
    int longestHold = 0;
    for (std::string_view name : Timelines::names()) {
        // Deliveries and blows do not end in a reaction to a shot, so the rule does not concern
        // them.
        if (name.starts_with("C_") || name.starts_with("Blow"))
            continue;
        SCOPED_TRACE(name);
        const BallPath& frames = path(name);
        const std::size_t last = frames.size() - 1;
        // Recovers the step from the time: 0.5655 / 0.02976 is 19 but for rounding error, which
        // lround removes.
        const int endStep = static_cast<int>(std::lround(frames[last].time / step));
        if (endStep == static_cast<int>(last)) {
            // A path of 20 frames reaches step 19 without any hold. These are collected separately
            // so that they are not mistaken for held ones.
            if (endStep == 19)
                regularAtNineteen.insert(name);
            continue;
        }
        ++held;
        // Steps between the last frame but one and the last. CutEdge2 has last = 6 and endStep =
        // 19, so 19 - 5 = 14. In a regular path this would be 1.
        const int hold = endStep - static_cast<int>(last - 1);
        shortestHold = std::min(shortestHold, hold);
        longestHold = std::max(longestHold, hold);
        // Held paths end on step 19, with two named exceptions.
        EXPECT_TRUE(endStep == 19 || (name == "SweepSix1" && endStep == 14) || (name == "CutThree2" && endStep == 34))
            << endStep;
        EXPECT_EQ(frames[last].event, EventNames::REACT_TO_SHOT);
        // With ball and shadow hidden in both frames, nothing on screen stands still while the
        // path waits for its reaction.
        for (const std::size_t k : { last - 1, last }) {
            EXPECT_TRUE(std::isnan(frames[k].ballX)) << k;
            EXPECT_TRUE(std::isnan(frames[k].shadowX)) << k;
        }
    }
    EXPECT_EQ(held, 30);
    EXPECT_EQ(shortestHold, 2); // PullTwo1
    EXPECT_EQ(longestHold, 14); // CutEdge2 and SweepEdge2
    EXPECT_EQ(regularAtNineteen, (std::set<std::string_view> { "GlanceEdge1", "SwabEdge1", "SweepThree1" }));
}

TEST(Timelines, EveryFrameKeepsThePathForm)
{
    for (std::string_view name : Timelines::names()) {
        SCOPED_TRACE(name);
        const BallPath& frames = path(name);
        // Paths start at time zero and without an event, so nothing is triggered before the ball
        // has moved.
        EXPECT_EQ(frames[0].time, 0.0);
        EXPECT_TRUE(frames[0].event.empty());
        for (size_t k = 0; k < frames.size(); ++k) {
            SCOPED_TRACE(k);
            const BallFrame& f = frames[k];
            if (k > 0) {
                // Strictly rising, so two frames never share a time and an interval between frames
                // is never zero.
                EXPECT_GT(f.time, frames[k - 1].time);
            }
            const double ball[] { f.ballX, f.ballY, f.ballWidth, f.ballHeight };
            const double shadow[] { f.shadowX, f.shadowY, f.shadowWidth, f.shadowHeight };
            // Ball and shadow follow the same rules, each as x, y, width and height. A group is
            // either hidden as a whole or complete, and x decides which of the two is expected.
            for (const auto* group : { &ball, &shadow }) {
                const bool hidden = std::isnan((*group)[0]);
                for (double value : *group) {
                    EXPECT_EQ(std::isnan(value), hidden);
                    if (!hidden) {
                        EXPECT_TRUE(onGrid(value)) << value;
                    }
                }
                if (!hidden) {
                    // Indexes 2 and 3 are width and height. A visible ball or shadow must have a
                    // size, so hiding it with a zero is not allowed.
                    EXPECT_GT((*group)[2], 0.0);
                    EXPECT_GT((*group)[3], 0.0);
                }
            }
        }
    }
}

TEST(Timelines, BounceFramesLieOnThePitchPoints)
{
    int bouncing = 0;
    for (std::string_view name : Timelines::names()) {
        if (!name.starts_with("C_")) {
            continue;
        }
        SCOPED_TRACE(name);
        // The digits after "C_" are the shared key: C_1121 belongs to bounce1121.
        const std::optional<Bounces::Point> point = Bounces::find("bounce" + std::string(name.substr(2)));
        int bounces = 0;
        for (const BallFrame& frame : path(name)) {
            if (frame.event == EventNames::BOUNCE) {
                ++bounces;
                // Has to stop the test when there is no point, as the next lines read through the
                // optional.
                ASSERT_TRUE(point.has_value());
                EXPECT_EQ(frame.ballX, point->x);
                EXPECT_EQ(frame.ballY, point->y);
            }
        }
        // Works both ways: a pitch point needs exactly one bounce frame, and a delivery without a
        // point must have none.
        EXPECT_EQ(bounces, point.has_value() ? 1 : 0);
        bouncing += bounces;
    }
    // Of the 29 deliveries, C_3022 and C_3032 reach the batsman without bouncing.
    EXPECT_EQ(bouncing, 27);
    EXPECT_EQ(path("C_1123")[37].ballX, -45.8);
    EXPECT_EQ(path("C_1123")[37].ballY, 48.4);
}

TEST(Timelines, NamesOutsideTheTableFindNothing)
{
    // Near misses on purpose: digits that are not in the table, a wrong case, a trailing space, an
    // extra digit, a bare prefix, a variant that does not exist and a key of the Bounces table.
    // The lookup must match whole names exactly.
    for (const char* name : { "C_2112", "C_2123", "C_2211", "C_2223", "", "C_", "c_1121", "C_1121 ", "C_11210",
             "Blowbody", "CutEdge0", "CutEdge", "OffdriveSix3", "bounce1121" }) {
        EXPECT_EQ(Timelines::find(name), nullptr) << name;
    }
}

TEST(Timelines, NamedPathsAreTheLookedUpObjects)
{
    // Compares addresses, so a named member that was merely an equal copy would fail.
    EXPECT_EQ(&Timelines::C_1121, Timelines::find("C_1121"));
    EXPECT_EQ(&Timelines::BlowBody, Timelines::find("BlowBody"));
    EXPECT_EQ(&Timelines::BlowSkull, Timelines::find("BlowSkull"));
    // Two lookups share the frames rather than copying them.
    EXPECT_EQ(Timelines::find("SwabSix1")->data(), Timelines::find("SwabSix1")->data());
}

TEST(Timelines, PathsMeetTheSceneAnchors)
{
    namespace art = zorvath::art;
    // Path coordinates are relative to PATH_ORIGIN, which is added before comparing with an
    // anchor. The tolerance applies to each axis separately. A hidden ball has NaN coordinates,
    // which make the comparison false, so a match also shows that the ball is visible.
    auto near = [](const BallFrame& frame, art::NativePoint point, double tolerance) {
        return std::abs(frame.ballX + art::PATH_ORIGIN.x - point.x) <= tolerance
            && std::abs(frame.ballY + art::PATH_ORIGIN.y - point.y) <= tolerance;
    };
    for (std::string_view name : Timelines::names()) {
        SCOPED_TRACE(name);
        const BallPath& frames = path(name);
        if (name.starts_with("C_")) {
            // C_3022 is the one delivery that leaves from a different outlet.
            EXPECT_TRUE(near(frames[0], name == "C_3022" ? art::BASEBALL_OUTLET : art::BALL_OUTLET, 1e-9));
        }
        for (const BallFrame& frame : frames) {
            if (frame.event == EventNames::HIT_WICKET) {
                EXPECT_TRUE(near(frame, art::STUMPS_HIT, 1e-9));
            }
        }
    }
    // Keyed by the stroke's name, which is how its paths begin. No key is the beginning of
    // another, so a path matches one contact point at most.
    const std::map<std::string_view, art::NativePoint> contacts {
        { "Cut", art::CUT_CONTACT },
        { "Glance", art::GLANCE_CONTACT },
        { "Hook", art::HOOK_CONTACT },
        { "Offdrive", art::OFFDRIVE_CONTACT },
        { "Pull", art::PULL_CONTACT },
        { "Swab", art::SWAB_CONTACT },
        { "Sweep", art::SWEEP_CONTACT },
    };
    for (const Row& row : ROWS) {
        for (const auto& [stroke, contact] : contacts) {
            if (std::string_view(row.name).starts_with(stroke)) {
                // Every result of a stroke starts from the same point, where the bat meets the
                // ball, whatever path follows.
                EXPECT_TRUE(near(path(row.name)[0], contact, 1e-9)) << row.name;
            }
        }
    }
    // Frames 72 and 61 are the ones carrying the smashTvRight and smashTvLeft events. The ball
    // only has to strike somewhere near the middle of the screen, so half its height serves as the
    // tolerance on both axes.
    EXPECT_TRUE(near(path("OffdriveSix2")[72], art::TV_SCREEN_RIGHT, art::TV_SCREEN_HALF_HEIGHT));
    EXPECT_TRUE(near(path("SwabSix1")[61], art::TV_SCREEN_LEFT, art::TV_SCREEN_HALF_HEIGHT));
    EXPECT_TRUE(near(path("BlowBody")[0], art::BATSMAN_BODY, 1e-9));
    EXPECT_TRUE(near(path("BlowSkull")[0], art::BATSMAN_HEAD, 1e-9));
}
