#include "art/scene/stadium/SpotlightFlare.h"

#include "art/Palette.h"
#include "art/scene/stadium/StadiumDrawing.h"
#include "art/scene/stadium/StadiumGeometry.h"

namespace zorvath::art::stadium {

using platform::Paint;

SpotlightFlare::SpotlightFlare()
{
    auto& g = art();
    const NativePoint target { PITCH_CENTRE_X, 268 };
    for (const Tower& tower : { FAR_TOWER_LEFT, FAR_TOWER_RIGHT }) {
        // A beam widening from the lamps to the pool of light on the pitch.
        g.fill(polygon({ tower.x - 8, tower.headY, tower.x + 8, tower.headY, target.x + 70, target.y + 40,
                   target.x - 70, target.y + 40 }),
            Paint::linear(tower.x, tower.headY, target.x, target.y + 40,
                { { 0, palette::FLOODLIGHT_WHITE, 0.2 }, { 0.5, palette::FLOODLIGHT_WHITE, 0.07 },
                    { 1, palette::FLOODLIGHT_WHITE, 0 } }));
        fillGlowWithin(g, overlayExtent(), tower.x, tower.headY, 46, palette::FLOODLIGHT_WHITE, 0.6);
        fillGlowWithin(g, overlayExtent(), tower.x, tower.headY, 12, 0xFFFFFF, 0.9);
        // Lens flare: rings along the line from the lamps through the centre of the view.
        const double dx = NATIVE_CENTRE_X - tower.x;
        const double dy = NATIVE_CENTRE_Y - tower.headY;
        for (const auto& [t, r, a] : { std::tuple { 0.45, 7.0, 0.16 }, { 0.75, 12.0, 0.1 }, { 1.25, 5.0, 0.14 } })
            fillGlowWithin(g, overlayExtent(), tower.x + dx * t, tower.headY + dy * t, r, palette::FLOODLIGHT_WARM, a);
    }
    addEllipticGlow(g, target.x, target.y, 150, 60, palette::FLOODLIGHT_WHITE, 0.14);
}

} // namespace zorvath::art::stadium
