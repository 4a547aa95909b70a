#include "art/scene/stadium/Floodlights.h"

#include "art/Palette.h"
#include "art/scene/stadium/StadiumColours.h"
#include "art/scene/stadium/StadiumDrawing.h"
#include "art/scene/stadium/StadiumGeometry.h"

namespace zorvath::art::stadium {

Floodlights::Floodlights()
{
    auto& g = art();
    // A haze hanging over the far half of the field. Only the far towers flare: the near ones stand
    // where only the widest screens show them, and the overlay is cached as an image of its bounds.
    addEllipticGlow(g, NATIVE_CENTRE_X, 175, 430, 75, colours::HAZE, 0.1);
    for (const Tower& t : { FAR_TOWER_LEFT, FAR_TOWER_RIGHT }) {
        const double size = t.headWidth;
        fillGlowWithin(g, overlayExtent(), t.x, t.headY, size * 2.6, palette::FLOODLIGHT_WHITE, 0.4);
        fillGlowWithin(g, overlayExtent(), t.x, t.headY, size * 0.7, 0xFFFFFF, 0.75);
        // Star streaks of a bright light seen through the air.
        const double streak = size * 3.4;
        addEllipticGlow(g, t.x, t.headY, streak, size * 0.08, 0xFFFFFF, 0.6);
        addEllipticGlow(g, t.x, t.headY, size * 0.08, streak * 0.5, 0xFFFFFF, 0.4);
    }
}

} // namespace zorvath::art::stadium
