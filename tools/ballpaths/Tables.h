/*
 * Describes the ball paths as constant rows of frame counts, key frames and hidden runs, from
 * which the path builders work out coordinates. Frame numbers count from 0, so a path of 67 frames
 * ends at frame 66. Deliveries and their pitch points are tied together by id. A shot row has no
 * coordinates at all: its name selects the stroke, result and direction, and its hidden runs help
 * to choose the kind of flight, so editing either can change the shape of the path.
 */
#pragma once

#include <climits>
#include <string_view>

namespace ballpaths {

// A Frame holds one of these at a time. In makeShot, HitStumps also moves the ball exactly onto
// the stumps anchor, and the two SmashTv events select the flight into a screen and which screen
// it is.
enum class Event { None, Bounce, HitStumps, ReactToShot, SmashTvRight, SmashTvLeft };

// An inclusive run of frame numbers; EMPTY holds no frame, EVERY holds them all.
struct Range {
    // The defaults make a Range that holds nothing, the same as EMPTY.
    int from { 0 };
    int to { -1 };
    // Both ends count: { 54, 66 } holds 13 frames.
    [[nodiscard]] bool holds(int frame) const { return frame >= from && frame <= to; }
    // A run of one frame has from equal to to and is not empty.
    [[nodiscard]] bool empty() const { return to < from; }
};
inline constexpr Range EMPTY { 0, -1 };
// The open end is INT_MAX rather than a path's real last frame, so a test such as to == frames - 1
// does not match it, and to + 1 would overflow.
inline constexpr Range EVERY { 0, INT_MAX };

// One delivery, keyed by id.
struct DeliveryRow {
    int id;
    int frames;
    // Rows with -1 have no entry in PITCH_POINTS; the others each have one.
    int bounceFrame; // -1: never pitched
    // Where it is not EMPTY, the run reaches the path's last frame: 67 frames go with { 54, 66 }.
    // Change both together.
    Range shadowHidden;
};

// Every delivery path: all end on their last regular step and never hide the ball.
inline constexpr DeliveryRow DELIVERIES[] {
    { 1121, 67, 33, { 54, 66 } },
    { 1122, 67, 33, { 54, 66 } },
    { 1123, 61, 37, { 54, 60 } },
    { 1131, 67, 33, { 54, 66 } },
    { 1133, 67, 33, { 54, 66 } },
    { 1221, 67, 22, { 54, 66 } },
    { 1222, 67, 22, { 54, 66 } },
    { 1223, 67, 22, { 54, 66 } },
    { 1231, 67, 22, { 54, 66 } },
    { 1232, 67, 22, { 54, 66 } },
    { 1233, 67, 22, { 54, 66 } },
    { 2122, 55, 28, { 45, 54 } },
    { 2132, 55, 28, { 45, 54 } },
    { 2222, 55, 17, { 45, 54 } },
    { 2232, 55, 17, { 45, 54 } },
    { 3022, 31, -1, EMPTY },
    { 3032, 33, -1, EMPTY },
    { 3121, 38, 24, EMPTY },
    { 3122, 34, 24, { 29, 33 } },
    { 3123, 34, 24, { 29, 33 } },
    { 3132, 34, 24, { 29, 33 } },
    { 3133, 34, 24, { 29, 33 } },
    { 3221, 38, 14, { 33, 37 } },
    { 3222, 38, 12, { 33, 37 } },
    { 3223, 38, 12, { 33, 37 } },
    { 3232, 38, 12, { 33, 37 } },
    { 3233, 38, 14, { 33, 37 } },
    { 3321, 38, 10, { 33, 37 } },
    { 3322, 38, 10, { 33, 37 } },
};

// Pitch points in twentieths of a path unit, by delivery id.
struct PitchRow {
    // Matches DeliveryRow::id.
    int id;
    // Whole twentieths, as stored in a Frame, so no rounding comes in: 194 is 9.7 units.
    long long x;
    long long y;
};
// Lists the pitched deliveries in the same order as DELIVERIES; 3022 and 3032 are left out because
// they never bounce.
inline constexpr PitchRow PITCH_POINTS[] {
    { 1121, 194, 858 },
    { 1122, -136, 751 },
    { 1123, -916, 968 },
    { 1131, 544, 988 },
    { 1133, 104, 808 },
    { 1221, 149, 94 },
    { 1222, 3, 5 },
    { 1223, -330, -6 },
    { 1231, 573, -57 },
    { 1232, 273, -17 },
    { 1233, 19, 19 },
    { 2122, -213, 1029 },
    { 2132, 307, 879 },
    { 2222, 30, 4 },
    { 2232, 340, -26 },
    { 3121, -116, 831 },
    { 3122, -161, 806 },
    { 3123, -341, 786 },
    { 3132, 429, 806 },
    { 3133, 109, 886 },
    { 3221, 125, 21 },
    { 3222, -3, -31 },
    { 3223, -263, -14 },
    { 3232, 342, -16 },
    { 3233, 125, 21 },
    { 3321, 150, -384 },
    { 3322, 18, -386 },
};

// One shot. makeShot indexes its frames with reactFrame and otherFrame, so both must lie between 0
// and frames - 1.
struct ShotRow {
    // Stroke, result word and one final digit. describe throws if no known stroke starts the name.
    // Outside the edges, digit 1 follows the stroke's heading and each step turns it by 12
    // degrees: CutTwo2 flies at -15 + 12 = -3. Some names, such as HookEdge0 and PullSix1, are
    // also compared whole for special treatment.
    std::string_view name;
    int frames;
    // Step number of the last frame; the earlier frames use their index. If it exceeds frames - 1,
    // the flight ends one frame sooner and the last frame repeats that pose: CutEdge2 has steps 0
    // to 5, then 19.
    int endStep;
    // Receives ReactToShot in every shot. otherEvent is written later and would replace it on the
    // same frame, so the two frames must differ.
    int reactFrame;
    Event otherEvent;
    // Unused and 0 when otherEvent is None. Otherwise it is the frame of the impact, and the
    // flight divides by it, so it must be at least 1. An edge also needs regular frames after it
    // to run on from the stumps.
    int otherFrame;
    // A run up to the last frame means the ball leaves for good, and makeShot looks for a reach or
    // height that has it out of view by the run's first frame. A run that ends earlier means a
    // skied ball that comes back; outside HookEdge0 it lands six frames after the run.
    Range ballHidden;
    // Also steers the flight: if the ball leaves for good while the shadow is still shown, the
    // ball is lofted over the top and the shadow stays on the field.
    Range shadowHidden;
};

// Two rows traced: CutFour2 has 10 frames and hides the ball in { 8, 9 }, so it must be out of
// view by frame 8, and frame 9 repeats that pose at step 19. OffdriveFour2 hides it in { 9, 24 }
// of 55 frames, so it is skied and lands at frame 30.
inline constexpr ShotRow SHOTS[] {
    { "CutEdge2", 7, 19, 6, Event::HitStumps, 1, { 5, 6 }, { 5, 6 } },
    { "CutTwo0", 27, 26, 20, Event::None, 0, EMPTY, { 7, 26 } },
    { "CutTwo1", 12, 19, 11, Event::None, 0, { 10, 11 }, { 10, 11 } },
    { "CutTwo2", 26, 25, 19, Event::None, 0, { 7, 25 }, EMPTY },
    { "CutThree2", 23, 34, 22, Event::None, 0, { 12, 22 }, { 21, 22 } },
    { "CutFour0", 12, 19, 11, Event::None, 0, { 10, 11 }, { 10, 11 } },
    { "CutFour1", 12, 19, 11, Event::None, 0, { 10, 11 }, { 10, 11 } },
    { "CutFour2", 10, 19, 9, Event::None, 0, { 8, 9 }, { 8, 9 } },
    { "CutSix0", 11, 19, 10, Event::None, 0, { 9, 10 }, { 9, 10 } },
    { "CutSix1", 10, 19, 9, Event::None, 0, { 8, 9 }, { 8, 9 } },
    { "CutSix2", 11, 19, 10, Event::None, 0, { 9, 10 }, EVERY },
    { "GlanceEdge1", 20, 19, 19, Event::HitStumps, 1, EMPTY, EVERY },
    { "GlanceTwo0", 28, 27, 27, Event::None, 0, EMPTY, EVERY },
    { "GlanceTwo1", 62, 61, 37, Event::None, 0, EMPTY, EVERY },
    { "GlanceTwo2", 48, 47, 39, Event::None, 0, EMPTY, EVERY },
    { "GlanceThree0", 73, 72, 56, Event::None, 0, { 10, 31 }, EMPTY },
    { "GlanceThree2", 22, 21, 21, Event::None, 0, EMPTY, EVERY },
    { "GlanceFour0", 12, 19, 11, Event::None, 0, { 10, 11 }, { 10, 11 } },
    { "GlanceFour1", 48, 47, 36, Event::None, 0, EMPTY, { 13, 47 } },
    { "GlanceFour2", 30, 29, 29, Event::None, 0, EMPTY, { 13, 29 } },
    { "GlanceSix0", 11, 19, 10, Event::None, 0, { 9, 10 }, EVERY },
    { "GlanceSix1", 43, 42, 23, Event::None, 0, EMPTY, { 28, 42 } },
    { "GlanceSix2", 48, 47, 20, Event::None, 0, EMPTY, { 28, 47 } },
    { "HookEdge0", 86, 85, 68, Event::HitStumps, 59, { 5, 49 }, { 78, 85 } },
    { "HookEdge1", 18, 19, 17, Event::HitStumps, 2, { 16, 17 }, { 3, 17 } },
    { "HookEdge2", 32, 31, 21, Event::HitStumps, 2, EMPTY, EVERY },
    { "HookTwo0", 65, 64, 60, Event::None, 0, { 5, 33 }, { 61, 64 } },
    { "HookTwo1", 63, 62, 55, Event::None, 0, EMPTY, EVERY },
    { "HookTwo2", 22, 21, 21, Event::None, 0, EMPTY, EVERY },
    { "HookThree1", 79, 78, 52, Event::None, 0, EMPTY, { 16, 78 } },
    { "HookThree2", 15, 19, 14, Event::None, 0, { 13, 14 }, { 13, 14 } },
    { "HookFour0", 21, 20, 20, Event::None, 0, EMPTY, { 13, 20 } },
    { "HookFour1", 50, 49, 27, Event::None, 0, EMPTY, { 17, 49 } },
    { "HookFour2", 67, 66, 32, Event::None, 0, EMPTY, { 20, 66 } },
    { "HookSix0", 11, 19, 10, Event::None, 0, { 9, 10 }, EVERY },
    { "HookSix1", 43, 42, 35, Event::None, 0, EMPTY, EMPTY },
    { "HookSix2", 102, 101, 27, Event::None, 0, EMPTY, { 51, 101 } },
    { "OffdriveEdge0", 12, 19, 11, Event::HitStumps, 1, { 10, 11 }, EVERY },
    { "OffdriveEdge2", 17, 19, 16, Event::HitStumps, 4, { 15, 16 }, EVERY },
    { "OffdriveTwo0", 65, 64, 44, Event::None, 0, EMPTY, EVERY },
    { "OffdriveTwo1", 36, 35, 35, Event::None, 0, EMPTY, EVERY },
    { "OffdriveTwo2", 80, 79, 56, Event::None, 0, EMPTY, EVERY },
    { "OffdriveThree1", 70, 69, 54, Event::None, 0, EMPTY, { 17, 69 } },
    { "OffdriveThree2", 14, 19, 13, Event::None, 0, { 12, 13 }, { 12, 13 } },
    { "OffdriveFour0", 40, 39, 19, Event::None, 0, EMPTY, { 9, 39 } },
    { "OffdriveFour1", 40, 39, 19, Event::None, 0, EMPTY, { 9, 39 } },
    { "OffdriveFour2", 55, 54, 44, Event::None, 0, { 9, 24 }, { 50, 54 } },
    { "OffdriveSix0", 86, 85, 62, Event::None, 0, EMPTY, { 79, 85 } },
    { "OffdriveSix1", 81, 80, 52, Event::None, 0, EMPTY, { 78, 80 } },
    { "OffdriveSix2", 113, 112, 63, Event::SmashTvRight, 72, EMPTY, { 74, 112 } },
    { "PullEdge1", 10, 19, 9, Event::HitStumps, 1, { 8, 9 }, EVERY },
    { "PullTwo0", 63, 62, 57, Event::None, 0, EMPTY, EVERY },
    { "PullTwo1", 19, 19, 18, Event::None, 0, { 17, 18 }, EVERY },
    { "PullTwo2", 61, 60, 48, Event::None, 0, EMPTY, EVERY },
    { "PullThree1", 29, 28, 28, Event::None, 0, EMPTY, { 27, 28 } },
    { "PullFour1", 44, 43, 22, Event::None, 0, EMPTY, { 11, 43 } },
    { "PullFour2", 61, 60, 23, Event::None, 0, EMPTY, { 30, 60 } },
    { "PullSix0", 13, 19, 12, Event::None, 0, { 11, 12 }, EVERY },
    { "PullSix1", 43, 42, 35, Event::None, 0, EMPTY, { 36, 42 } },
    { "PullSix2", 102, 101, 27, Event::None, 0, EMPTY, { 51, 101 } },
    { "SwabEdge1", 20, 19, 19, Event::HitStumps, 2, EMPTY, EVERY },
    { "SwabTwo0", 28, 27, 27, Event::None, 0, EMPTY, EVERY },
    { "SwabTwo1", 62, 61, 37, Event::None, 0, EMPTY, EVERY },
    { "SwabTwo2", 48, 47, 39, Event::None, 0, EMPTY, EVERY },
    { "SwabThree0", 73, 72, 63, Event::None, 0, { 10, 31 }, EMPTY },
    { "SwabThree2", 22, 21, 21, Event::None, 0, EMPTY, EVERY },
    { "SwabFour0", 34, 33, 33, Event::None, 0, EMPTY, { 10, 33 } },
    { "SwabFour1", 48, 47, 36, Event::None, 0, EMPTY, { 13, 47 } },
    { "SwabFour2", 48, 47, 36, Event::None, 0, EMPTY, { 13, 47 } },
    { "SwabSix0", 84, 83, 42, Event::None, 0, EMPTY, { 50, 83 } },
    { "SwabSix1", 62, 61, 37, Event::SmashTvLeft, 61, EMPTY, { 30, 61 } },
    { "SwabSix2", 12, 19, 11, Event::None, 0, { 10, 11 }, { 10, 11 } },
    { "SweepEdge2", 7, 19, 6, Event::HitStumps, 1, { 5, 6 }, { 5, 6 } },
    { "SweepTwo0", 27, 26, 26, Event::None, 0, EMPTY, { 7, 26 } },
    { "SweepTwo1", 12, 19, 11, Event::None, 0, { 10, 11 }, { 10, 11 } },
    { "SweepTwo2", 26, 25, 25, Event::None, 0, { 7, 25 }, EMPTY },
    { "SweepThree0", 14, 19, 13, Event::None, 0, { 12, 13 }, EVERY },
    { "SweepThree1", 20, 19, 19, Event::None, 0, { 18, 19 }, EVERY },
    { "SweepThree2", 21, 20, 20, Event::None, 0, { 12, 20 }, EMPTY },
    { "SweepFour0", 12, 19, 11, Event::None, 0, { 10, 11 }, { 9, 11 } },
    { "SweepFour1", 9, 19, 8, Event::None, 0, { 7, 8 }, { 7, 8 } },
    { "SweepFour2", 10, 19, 9, Event::None, 0, { 8, 9 }, { 8, 9 } },
    { "SweepSix0", 14, 19, 13, Event::None, 0, { 12, 13 }, { 12, 13 } },
    { "SweepSix1", 10, 14, 9, Event::None, 0, { 8, 9 }, { 8, 9 } },
    { "SweepSix2", 11, 19, 10, Event::None, 0, { 9, 10 }, EVERY },
};

} // namespace ballpaths
