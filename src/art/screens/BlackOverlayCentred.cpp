/*
 * Draws the shared stage dim once, into a single child shape, at the general backdrop opacity.
 */
#include "art/screens/BlackOverlayCentred.h"

#include "art/screens/ScreenColours.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

BlackOverlayCentred::BlackOverlayCentred()
{
    drawStageDim(addShape(*this).graphics(), screencolours::BACKDROP_ALPHA);
}

} // namespace zorvath::art
