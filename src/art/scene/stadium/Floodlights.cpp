#include "art/scene/stadium/Floodlights.h"

#include "art/Palette.h"
#include "art/scene/stadium/StadiumColours.h"
#include "art/scene/stadium/StadiumDrawing.h"
#include "art/scene/stadium/StadiumGeometry.h"

namespace zorvath::art::stadium {

using platform::Paint;
using platform::Path;

Floodlights::Floodlights()
{
    auto& g = art();
    // A haze hanging over the far half of the field.
    g.fill(Path().rect(ART_LEFT, 90, ART_RIGHT - ART_LEFT, 170),
        Paint::linear(0, 90, 0, 260,
            { { 0, colours::HAZE, 0 }, { 0.4, colours::HAZE, 0.07 }, { 0.6, colours::HAZE, 0.05 },
                { 1, colours::HAZE, 0 } }));
    for (const Tower& t : TOWERS) {
        const double size = t.headWidth;
        fillGlow(g, t.x, t.headY, size * 2.6, palette::FLOODLIGHT_WHITE, 0.4);
        fillGlow(g, t.x, t.headY, size * 0.7, 0xFFFFFF, 0.75);
        // Star streaks of a bright light seen through the air.
        const double streak = size * 3.4;
        addEllipticGlow(g, t.x, t.headY, streak, size * 0.08, 0xFFFFFF, 0.6);
        addEllipticGlow(g, t.x, t.headY, size * 0.08, streak * 0.5, 0xFFFFFF, 0.4);
    }
}

} // namespace zorvath::art::stadium
