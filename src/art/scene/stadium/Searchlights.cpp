/*
 * Sets four beams along the curved front of the stands, the right pair mirroring the left in rest
 * angle and swing.
 */
#include "art/scene/stadium/Searchlights.h"

#include "art/scene/stadium/StadiumGeometry.h"

#include <string>

namespace zorvath::art::stadium {

Searchlights::Searchlights()
    : TimelineClip(FRAMES)
    , light1_(FRAMES, -24, 14)
    , light2_(FRAMES, -9, -12)
    , light3_(FRAMES, 9, 12)
    , light4_(FRAMES, 24, -14)
{
    const double lampX[] = { NATIVE_CENTRE_X - 225, NATIVE_CENTRE_X - 95, NATIVE_CENTRE_X + 95, NATIVE_CENTRE_X + 225 };
    SearchlightBeam* beams[] = { &light1_, &light2_, &light3_, &light4_ };
    for (int i = 0; i < 4; ++i) {
        SearchlightBeam& beam = *beams[i];
        beam.setName("light" + std::to_string(i + 1));
        beam.setX(lampX[i] - NATIVE_CENTRE_X);
        // The curve is taken at the lamp's native x, before the centre is subtracted; it puts the
        // outer lamps lower than the inner ones.
        beam.setY(standY(lampX[i], BANNER_TOP_Y - 1) - NATIVE_CENTRE_Y);
        addChild(beam);
    }
}

} // namespace zorvath::art::stadium
