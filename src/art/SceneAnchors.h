#pragma once

// Points of the stadium scene that the recorded ball paths and the art must agree on, in native
// art units of the 888 by 410 stage. The ball-path generator reads the same values, so a change
// here moves the paths with the art once the table is regenerated. Every value is a whole number
// of twentieths, as the paths are.
namespace zorvath::art {

struct NativePoint {
    double x { 0 };
    double y { 0 };
};

// Path position (0, 0).
inline constexpr NativePoint PATH_ORIGIN { 469.55, 235.05 };

// The bowling machine's ball outlet: every delivery starts here (the baseball a little higher),
// with its shadow on the pitch beneath it.
inline constexpr NativePoint BALL_OUTLET { 480, 151 };
inline constexpr NativePoint BASEBALL_OUTLET { 480, 150.6 };
inline constexpr NativePoint OUTLET_SHADOW { 478.4, 189.2 };

// The pitch seen in perspective: a trapezoid from the machine's end to the batting crease. Every
// pitch point lies inside it.
inline constexpr double PITCH_FAR_Y { 185 };
inline constexpr double PITCH_NEAR_Y { 300 };
inline constexpr double PITCH_CENTRE_X { 476 };
inline constexpr double PITCH_FAR_HALF_WIDTH { 30 };
inline constexpr double PITCH_NEAR_HALF_WIDTH { 80 };

// Where the bat meets the ball for each stroke, on frame 12 of its shot animation: frame 0 of
// every result path of that stroke.
inline constexpr NativePoint CUT_CONTACT { 483.55, 265.05 };
inline constexpr NativePoint GLANCE_CONTACT { 465.55, 283.05 };
inline constexpr NativePoint HOOK_CONTACT { 471.55, 230.05 };
inline constexpr NativePoint OFFDRIVE_CONTACT { 477.55, 280.05 };
inline constexpr NativePoint PULL_CONTACT { 467.55, 250.05 };
inline constexpr NativePoint SWAB_CONTACT { 463.55, 265.05 };
inline constexpr NativePoint SWEEP_CONTACT { 459.55, 318.05 };

// The stumps, drawn over the batsman: a ball on the stumps' line meets them at STUMPS_HIT, and
// every edge that breaks the wicket passes through it.
inline constexpr NativePoint STUMPS_HIT { 473.55, 305.05 };
inline constexpr double STUMPS_TOP_Y { 288 };
inline constexpr double STUMPS_BASE_Y { 398 };
inline constexpr double STUMPS_HALF_WIDTH { 18 };
// How far outside the off stump a ball on the off-side line passes them.
inline constexpr double OFF_LINE_OFFSET { 30 };

// The batsman in "Stance": a blow to the body glances off his torso and pads, a blow to the head
// flies up off his helmet and out of view.
inline constexpr NativePoint BATSMAN_BODY { 402.05, 294.55 };
inline constexpr NativePoint BATSMAN_BODY_BLOW_END { 442, 323.45 };
inline constexpr NativePoint BATSMAN_HEAD { 410.75, 149.25 };
inline constexpr NativePoint BATSMAN_HEAD_BLOW_END { 388.3, -250.4 };

// The centres of the two stadium TV screens, mirrored about the stage's centre line; both TVs, housing
// and light spill, stand inside native x 79.5 to 808.5, the width a 16:9 screen shows.
inline constexpr double STAGE_MIRROR_X { 444 };
inline constexpr NativePoint TV_SCREEN_RIGHT { 735, 80 };
inline constexpr NativePoint TV_SCREEN_LEFT { 2 * STAGE_MIRROR_X - TV_SCREEN_RIGHT.x, TV_SCREEN_RIGHT.y };
inline constexpr double TV_SCREEN_HALF_WIDTH { 42 };
inline constexpr double TV_SCREEN_HALF_HEIGHT { 30 };

} // namespace zorvath::art
