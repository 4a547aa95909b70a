/*
 * Turns a press time into a slot, reads results and scores by slot, and serves the stroke rows and
 * the path names of each animation. The constant ROWS list is expanded once into a map of mutable
 * rows, and a draw made through a row stays in that shared map until the next draw or
 * `resetSelectedShots`. Path names sit in a fixed table whose order must match ANIMATIONS. Lookups
 * report an unknown key or animation with null or an empty span.
 */
#include "config/Strokes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace zorvath {

namespace {

// These lists have static storage because every ShotOutcome keeps only a span over them; a
// temporary list would leave the rows dangling.
constexpr std::array<std::string_view, 1> SWAB { "Swab0" };
constexpr std::array<std::string_view, 1> SWEEP { "Sweep0" };
constexpr std::array<std::string_view, 1> OFFDRIVE { "Offdrive0" };
// With two names, a random number below 0.5 picks the first and anything from 0.5 up picks the
// second.
constexpr std::array<std::string_view, 2> OFFDRIVE_OR_SWEEP { "Offdrive0", "Sweep0" };
constexpr std::array<std::string_view, 1> PULL { "Pull0" };
constexpr std::array<std::string_view, 1> CUT { "Cut0" };
constexpr std::array<std::string_view, 2> GLANCE_OR_SWAB { "Glance0", "Swab0" };
constexpr std::array<std::string_view, 1> HOOK { "Hook0" };
constexpr std::array<std::string_view, 1> STANCE { "Stance" };

constexpr int MISSES = ShotOutcome::BALL_MISSES;
constexpr int BAT = ShotOutcome::BALL_HITS_BAT;
constexpr int BODY = ShotOutcome::BALL_HITS_BODY;

struct RowEntry {
    std::span<const std::string_view> shots;
    int outcome;
};

// The source form of one row. `none` is an outcome alone because the entry for no shot uses the
// STANCE list in every row: "hit_1122" gives Swab0 or Sweep0 meeting the bat, and Stance with the
// ball hitting the body.
struct RowText {
    std::string_view key;
    RowEntry left;
    RowEntry right;
    int none;
};

// clang-format off
const RowText ROWS[] = {
    { "hit_1121", { SWAB, BAT }, { OFFDRIVE_OR_SWEEP, BAT }, MISSES },
    { "hit_1122", { SWAB, BAT }, { SWEEP, BAT }, BODY },
    { "hit_1123", { SWAB, BAT }, { SWEEP, BAT }, MISSES },
    { "hit_1131", { SWAB, MISSES }, { OFFDRIVE, BAT }, MISSES },
    { "hit_1133", { SWAB, MISSES }, { OFFDRIVE_OR_SWEEP, BAT }, MISSES },
    { "hit_1221", { PULL, BAT }, { CUT, BODY }, BODY },
    { "hit_1222", { PULL, BAT }, { CUT, BODY }, BODY },
    { "hit_1223", { PULL, BAT }, { CUT, BAT }, MISSES },
    { "hit_1231", { PULL, MISSES }, { CUT, BAT }, MISSES },
    { "hit_1232", { PULL, MISSES }, { CUT, BAT }, MISSES },
    { "hit_1233", { PULL, MISSES }, { CUT, BAT }, MISSES },
    { "hit_2112", { SWAB, BAT }, { OFFDRIVE, BODY }, BODY },
    { "hit_2122", { SWAB, BAT }, { OFFDRIVE, BODY }, MISSES },
    { "hit_2123", { SWAB, BAT }, { OFFDRIVE, BODY }, BODY },
    { "hit_2132", { SWAB, MISSES }, { OFFDRIVE, BAT }, MISSES },
    { "hit_2211", { PULL, BAT }, { CUT, BODY }, BODY },
    { "hit_2222", { PULL, BAT }, { CUT, BODY }, BODY },
    { "hit_2223", { PULL, BAT }, { CUT, BODY }, BODY },
    { "hit_2232", { PULL, MISSES }, { CUT, BAT }, MISSES },
    { "hit_3022", { PULL, BAT }, { CUT, BODY }, MISSES },
    { "hit_3032", { PULL, MISSES }, { CUT, BAT }, MISSES },
    { "hit_3121", { GLANCE_OR_SWAB, BAT }, { OFFDRIVE, BODY }, MISSES },
    { "hit_3122", { GLANCE_OR_SWAB, BAT }, { OFFDRIVE, BODY }, MISSES },
    { "hit_3123", { GLANCE_OR_SWAB, BAT }, { OFFDRIVE, BODY }, MISSES },
    { "hit_3132", { GLANCE_OR_SWAB, MISSES }, { OFFDRIVE, BAT }, MISSES },
    { "hit_3133", { GLANCE_OR_SWAB, MISSES }, { OFFDRIVE, BAT }, MISSES },
    { "hit_3221", { PULL, BAT }, { CUT, BODY }, MISSES },
    { "hit_3222", { PULL, BAT }, { CUT, BODY }, BODY },
    { "hit_3223", { PULL, BAT }, { CUT, BODY }, BODY },
    { "hit_3232", { PULL, MISSES }, { CUT, BAT }, MISSES },
    { "hit_3233", { PULL, MISSES }, { CUT, BAT }, MISSES },
    { "hit_3321", { HOOK, BAT }, { CUT, MISSES }, MISSES },
    { "hit_3322", { HOOK, BAT }, { CUT, MISSES }, MISSES },
};
// clang-format on

using RowTable = std::map<std::string_view, ShotRow>;

// Returns the one mutable table, built on the first call. Its keys are views of the literals in
// ROWS, so they live as long as the program.
RowTable& rowTable()
{
    static RowTable table = [] {
        RowTable rows;
        // The entries go in as left, right, none, matching SHOT_LEFT, SHOT_RIGHT and SHOT_NONE. A
        // repeated key would keep its first row, since emplace does not overwrite.
        for (const RowText& text : ROWS)
            rows.emplace(text.key,
                ShotRow { ShotOutcome(text.left.shots, text.left.outcome),
                    ShotOutcome(text.right.shots, text.right.outcome), ShotOutcome(STANCE, text.none) });
        return rows;
    }();
    return table;
}

// The position of a name here is its index into results(), so both lists must be changed together.
constexpr std::array<std::string_view, 7> ANIMATIONS { "Cut0", "Glance0", "Hook0", "Offdrive0", "Pull0", "Swab0",
    "Sweep0" };

// Path names by animation (in ANIMATIONS order), then by index 0 (edge), 2, 3, 4 and 6 runs.
using ResultSlots = std::array<std::vector<std::string_view>, 7>;

const std::array<ResultSlots, 7>& results()
{
    // clang-format off
    static const std::array<ResultSlots, 7> table { {
    { { { "CutEdge2" }, {}, { "CutTwo0", "CutTwo1", "CutTwo2" }, { "CutThree2" },
        { "CutFour0", "CutFour1", "CutFour2" }, {}, { "CutSix0", "CutSix1", "CutSix2" } } },
    { { { "GlanceEdge1" }, {}, { "GlanceTwo0", "GlanceTwo1", "GlanceTwo2" }, { "GlanceThree0", "GlanceThree2" },
        { "GlanceFour0", "GlanceFour1", "GlanceFour2" }, {}, { "GlanceSix0", "GlanceSix1", "GlanceSix2" } } },
    { { { "HookEdge0", "HookEdge1", "HookEdge2" }, {}, { "HookTwo0", "HookTwo1", "HookTwo2" },
        { "HookThree1", "HookThree2" }, { "HookFour0", "HookFour1", "HookFour2" }, {},
        { "HookSix0", "HookSix1", "HookSix2" } } },
    { { { "OffdriveEdge0", "OffdriveEdge2" }, {}, { "OffdriveTwo0", "OffdriveTwo1", "OffdriveTwo2" },
        { "OffdriveThree1", "OffdriveThree2" }, { "OffdriveFour0", "OffdriveFour1", "OffdriveFour2" }, {},
        { "OffdriveSix0", "OffdriveSix1", "OffdriveSix2" } } },
    { { { "PullEdge1" }, {}, { "PullTwo0", "PullTwo1", "PullTwo2" }, { "PullThree1" },
        { "PullFour1", "PullFour2" }, {}, { "PullSix0", "PullSix1", "PullSix2" } } },
    { { { "SwabEdge1" }, {}, { "SwabTwo0", "SwabTwo1", "SwabTwo2" }, { "SwabThree0", "SwabThree2" },
        { "SwabFour0", "SwabFour1", "SwabFour2" }, {}, { "SwabSix0", "SwabSix1", "SwabSix2" } } },
    { { { "SweepEdge2" }, {}, { "SweepTwo0", "SweepTwo1", "SweepTwo2" },
        { "SweepThree0", "SweepThree1", "SweepThree2" }, { "SweepFour0", "SweepFour1", "SweepFour2" }, {},
        { "SweepSix0", "SweepSix1", "SweepSix2" } } },
    } };
    // clang-format on
    return table;
}

} // namespace

int Strokes::timingSlot(double secondsSinceRelease, double ballEntersHitWindow)
{
    // Adding 0.5 before the floor rounds to the nearest slot. A press 0.2 s after the window opens
    // gives 5.76, then 6.26, so slot 6, which is "Four" in HIT_RESULT_ARRAY. Presses before the
    // window opens can give negative slots.
    const double slot = std::floor(SLOTS_PER_SECOND * (secondsSinceRelease - ballEntersHitWindow) + 0.5);
    // This test has to come before the cast: clamp would pass a NaN through, and converting one to
    // int is undefined.
    if (std::isnan(slot))
        return SLOT_LIMIT;
    // Clamping is done on the double, because converting a value outside the range of int is
    // undefined too.
    return static_cast<int>(std::clamp(slot, -static_cast<double>(SLOT_LIMIT), static_cast<double>(SLOT_LIMIT)));
}

std::string_view Strokes::resultAt(const HitResultArray& results, int slot)
{
    // The window check runs first, so a negative slot never becomes a huge unsigned index.
    return inWindow(slot) ? results[static_cast<std::size_t>(slot)] : RESULT_MISS;
}

int Strokes::scoreAt(const HitScoreArray& scores, int slot)
{
    return inWindow(slot) ? scores[static_cast<std::size_t>(slot)] : 0;
}

// The pointer leads into the shared map and stays valid, as nothing here adds or removes rows once
// the table is built.
ShotRow* Strokes::stroke(std::string_view key)
{
    RowTable& rows = rowTable();
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
}

std::vector<std::string_view> Strokes::strokeKeys()
{
    std::vector<std::string_view> keys;
    // Reads ROWS rather than the map, which would give the keys in sorted order.
    for (const RowText& text : ROWS)
        keys.push_back(text.key);
    return keys;
}

void Strokes::resetSelectedShots()
{
    for (auto& [key, row] : rowTable())
        for (ShotOutcome& entry : row)
            entry.selectedShot = {};
}

// The span views the static table, so callers may keep it. Indexes 1 and 5 lie within the range
// but their lists are empty, giving the same answer as an index outside 0 to 6.
std::span<const std::string_view> Strokes::shotResults(std::string_view animation, int index)
{
    for (std::size_t i = 0; i < ANIMATIONS.size(); ++i) {
        if (ANIMATIONS[i] != animation)
            continue;
        const ResultSlots& slots = results()[i];
        if (index < 0 || index >= static_cast<int>(slots.size()))
            return {};
        return slots[static_cast<std::size_t>(index)];
    }
    return {};
}

std::span<const std::string_view> Strokes::shotAnimations()
{
    return ANIMATIONS;
}

std::vector<std::string_view> Strokes::shotResultNames()
{
    std::vector<std::string_view> names;
    // Goes animation by animation, then by rising index, so the list starts with CutEdge2,
    // CutTwo0, CutTwo1.
    for (const ResultSlots& slots : results())
        for (const auto& slot : slots)
            names.insert(names.end(), slot.begin(), slot.end());
    return names;
}

} // namespace zorvath
