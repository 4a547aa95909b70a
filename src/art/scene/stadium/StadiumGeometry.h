#pragma once

#include "art/SceneAnchors.h"

#include <algorithm>

// Where the parts of the stadium stand, in native art units. The stands form a bowl: seen from the
// batting end, the side stands come nearer, so toward the sides the roof rises on the screen and the
// boundary sinks. Every part drawn on the stands (crowd, banner, flashes, beams) follows `standY`.
namespace zorvath::art::stadium {

inline constexpr double NATIVE_CENTRE_X { STAGE_MIRROR_X };
inline constexpr double NATIVE_CENTRE_Y { 205 };

// Drawn extent: the native stage plus enough on every side for screens up to 32:9 and tall screens.
inline constexpr double ART_LEFT { -370 };
inline constexpr double ART_RIGHT { 2 * NATIVE_CENTRE_X + 370 };
inline constexpr double ART_TOP { -150 };
inline constexpr double ART_BOTTOM { 560 };

// The pitch's edges meet here; the outfield's mowing stripes run to the same point.
inline constexpr double VANISHING_Y { PITCH_FAR_Y
    - PITCH_FAR_HALF_WIDTH * (PITCH_NEAR_Y - PITCH_FAR_Y) / (PITCH_NEAR_HALF_WIDTH - PITCH_FAR_HALF_WIDTH) };
inline constexpr double VANISHING_X { PITCH_CENTRE_X };

// The half width of the pitch, edge to centre line, at a height on the screen.
[[nodiscard]] inline constexpr double pitchHalfWidthAt(double y)
{
    return PITCH_FAR_HALF_WIDTH * (y - VANISHING_Y) / (PITCH_FAR_Y - VANISHING_Y);
}

// Heights of the stands straight ahead (at the centre line).
inline constexpr double ROOF_TOP_Y { 20 };
inline constexpr double ROOF_EDGE_Y { 40 };
inline constexpr double UPPER_TIER_BOTTOM_Y { 96 };
inline constexpr double FASCIA_BOTTOM_Y { 104 };
inline constexpr double LOWER_TIER_BOTTOM_Y { 130 };
// The strip on the lower tier's front where the banner shows.
inline constexpr double BANNER_TOP_Y { 130 };
inline constexpr double BANNER_BOTTOM_Y { 146 };
inline constexpr double BOUNDARY_Y { 156 };

// The two banner texts stand left and right of the machine and its sight screen, inside the
// always-visible area.
inline constexpr double BANNER_TEXT_LEFT_X { 295 };
inline constexpr double BANNER_TEXT_RIGHT_X { 629 };
inline constexpr double BANNER_TEXT_WIDTH { 170 };
inline constexpr double BANNER_TEXT_SIZE { 12 };

// Floodlight towers: two far ones over the far stand, two near ones at the sides of wide screens.
// The far lamp banks sit wholly behind the HUD panels of the top corners, which they light from
// behind; raised any higher they would show cut off above the panels at the top edge.
struct Tower {
    double x;
    double headY; // centre of the lamp bank
    double headWidth;
    double headHeight;
};
inline constexpr Tower FAR_TOWER_LEFT { NATIVE_CENTRE_X - 250, 19, 34, 14 };
inline constexpr Tower FAR_TOWER_RIGHT { NATIVE_CENTRE_X + 250, 19, 34, 14 };
inline constexpr Tower NEAR_TOWER_LEFT { NATIVE_CENTRE_X - 590, 24, 64, 26 };
inline constexpr Tower NEAR_TOWER_RIGHT { NATIVE_CENTRE_X + 590, 24, 64, 26 };
inline constexpr Tower TOWERS[] { FAR_TOWER_LEFT, FAR_TOWER_RIGHT, NEAR_TOWER_LEFT, NEAR_TOWER_RIGHT };

// A height of the stands straight ahead, moved for the bowl's curve at x.
[[nodiscard]] inline constexpr double standY(double x, double y0)
{
    const double u = (x - NATIVE_CENTRE_X) / (ART_RIGHT - NATIVE_CENTRE_X);
    const double t = std::clamp((y0 - ROOF_TOP_Y) / (BOUNDARY_Y - ROOF_TOP_Y), 0.0, 1.0);
    return y0 + (-46 * (1 - t) + 36 * t) * u * u;
}

} // namespace zorvath::art::stadium
