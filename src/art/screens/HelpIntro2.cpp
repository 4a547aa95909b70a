/*
 * Pairs the timing text with the same press-point drawing and labels that the hitting tips use.
 */
#include "art/screens/HelpIntro2.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

HelpIntro2::HelpIntro2()
    : HelpCard("TIMING IS EVERYTHING",
        "Press as the ball drops past the batsman's elbows, a moment before it reaches the bat: perfect timing "
        "hits a SIX. Sooner or later gives 4, 3 or 2. A miss may hit the stumps: each wicket costs one of your "
        "three lives.",
        false)
{
    drawPressPoint(picture(), 0, 0);
    // Keep this offset matched to the 0, 0 above, or the labels drift off the drawing.
    addPressPointLabels(*this, PICTURE_X, PICTURE_Y);
}

} // namespace zorvath::art
