#include "art/scene/stadium/Glare.h"

#include "art/Palette.h"
#include "art/scene/stadium/StadiumColours.h"
#include "art/scene/stadium/StadiumDrawing.h"
#include "art/scene/stadium/StadiumGeometry.h"

namespace zorvath::art::stadium {

using platform::Paint;
using platform::Path;

Glare::Glare()
{
    auto& g = art();
    // A milky veil over the whole view, heaviest toward the lights.
    g.fill(Path().rect(ART_LEFT, ART_TOP + 100, ART_RIGHT - ART_LEFT, 520),
        Paint::linear(0, ART_TOP + 100, 0, 470,
            { { 0, colours::HAZE, 0.45 }, { 0.45, colours::HAZE, 0.22 }, { 1, colours::HAZE, 0.1 } }));
    for (const Tower& t : TOWERS) {
        fillGlow(g, t.x, t.headY, t.headWidth * 5, palette::FLOODLIGHT_WHITE, 0.55);
        addEllipticGlow(g, t.x, t.headY, t.headWidth * 6, t.headWidth * 0.12, 0xFFFFFF, 0.8);
    }
    fillGlow(g, NATIVE_CENTRE_X, 60, 380, 0xFFFFFF, 0.3);
}

} // namespace zorvath::art::stadium
