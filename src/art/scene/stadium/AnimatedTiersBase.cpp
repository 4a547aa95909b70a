/*
 * Draws the whole strip once, in the constructor, as layers of white at different opacities: a
 * translucent band, two opaque rails, then the cells.
 */
#include "art/scene/stadium/AnimatedTiersBase.h"

#include "art/scene/stadium/StadiumDrawing.h"
#include "art/scene/stadium/StadiumGeometry.h"

namespace zorvath::art::stadium {

using platform::Paint;
using platform::Path;

AnimatedTiersBase::AnimatedTiersBase()
{
    auto& g = art();
    constexpr std::uint32_t white = 0xFFFFFF;
    g.fill(standBand(BANNER_TOP_Y + 0.6, BANNER_BOTTOM_Y - 0.6), Paint::solid(white, 0.72));
    // Bright rails along both edges and a grid of LED cells in between.
    g.fill(standBand(BANNER_TOP_Y + 0.6, BANNER_TOP_Y + 1.6), Paint::solid(white, 1));
    g.fill(standBand(BANNER_BOTTOM_Y - 1.6, BANNER_BOTTOM_Y - 0.6), Paint::solid(white, 1));
    // The cells gather in one path and are filled together. Each is 1.5 wide on a step of 2.4,
    // leaving gaps of 0.9 where only the band shows.
    Path cells;
    for (double x = ART_LEFT; x < ART_RIGHT; x += 2.4) {
        for (double y0 = BANNER_TOP_Y + 2.6; y0 < BANNER_BOTTOM_Y - 2.4; y0 += 2.4)
            cells.rect(x, standY(x, y0), 1.5, 1.5);
    }
    g.fill(std::move(cells), Paint::solid(white, 0.35));
}

} // namespace zorvath::art::stadium
