#pragma once

#include "art/SceneAnchors.h"

// The transforms of the children of `GameLayout`, in native art units. The scene is built from
// these, and the symbols that must match them (the machine's inner body and face, the stumps, the
// batsman at frame 12 of each shot) are drawn against the same numbers.
namespace zorvath::art::layout {

struct Placement {
    double x { 0 };
    double y { 0 };
    double scaleX { 1 };
    double scaleY { 1 };
};

// Behind the machine, on the pitch's line.
inline constexpr Placement SIGHTSCREEN { 476, 150, 1, 1 };
// The machine; its scales stay 1 (the bulge, the funnel and the face ignore them).
inline constexpr Placement VARIDOVUZE { BALL_OUTLET.x, 118, 1, 1 };
// `varidovuze` inside the machine: the body itself, unscaled.
inline constexpr Placement VARIDOVUZE_BODY { 0, 0, 1, 1 };
// `face` inside the body: the face hole, above the outlet.
inline constexpr Placement VARIDOVUZE_FACE { 0, 8, 1, 1 };
// Registration at the base of the middle stump; the ball on the stumps' line meets STUMPS_HIT.
inline constexpr Placement STUMPS { STUMPS_HIT.x, STUMPS_BASE_Y, 1, 1 };
// The batsman's feet, well on the leg side of the stumps: side-on, he stands clear of the ball's
// line of flight, so the player sees it come all the way to the bat.
inline constexpr Placement BATSMAN { 400, 385, 1, 1 };
inline constexpr Placement BATSMANSHADOW { 400, 385, 1, 1 };

} // namespace zorvath::art::layout
