/*
 * Fills the card's picture with the shared press-point drawing and puts its labels on the card.
 */
#include "art/screens/HelpHitting.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

HelpHitting::HelpHitting()
    : HelpCard("HITTING TIPS",
        "Pressing as the ball reaches you is too late. Press as it drops past the batsman's elbows, a fast ball a "
        "touch sooner. At the stumps: LEFT. Wide of them, on the right: RIGHT.",
        false)
{
    drawPressPoint(picture(), 0, 0);
    // The labels are children of the card, so they need the picture's offset; the drawing itself
    // starts from 0, 0.
    addPressPointLabels(*this, PICTURE_X, PICTURE_Y);
}

} // namespace zorvath::art
