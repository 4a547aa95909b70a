#include "art/scene/stadium/Glare.h"

#include "art/Palette.h"
#include "art/scene/stadium/StadiumColours.h"
#include "art/scene/stadium/StadiumDrawing.h"
#include "art/scene/stadium/StadiumGeometry.h"

namespace zorvath::art::stadium {

Glare::Glare()
{
    auto& g = art();
    // A milky veil, heaviest toward the lights, soft at its ends: the overlay is cached as an image
    // of its bounds, so it stays near the always-visible area.
    addEllipticGlow(g, NATIVE_CENTRE_X, 170, 470, 240, colours::HAZE, 0.45);
    for (const Tower& t : { FAR_TOWER_LEFT, FAR_TOWER_RIGHT }) {
        fillGlowWithin(g, overlayExtent(), t.x, t.headY, t.headWidth * 5, palette::FLOODLIGHT_WHITE, 0.55);
        addEllipticGlow(g, t.x, t.headY, t.headWidth * 6, t.headWidth * 0.12, 0xFFFFFF, 0.8);
    }
    fillGlowWithin(g, overlayExtent(), NATIVE_CENTRE_X, 60, 380, 0xFFFFFF, 0.3);
}

} // namespace zorvath::art::stadium
