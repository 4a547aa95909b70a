/*
 * Draws the pace gauge at a low setting in the slow colour.
 */
#include "art/screens/HelpSlow.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpSlow::HelpSlow()
    : HelpCard("SLOW PACE", "Slow balls this level. The ball takes its time: wait for it before you press.", true)
{
    auto& g = picture();
    // The level is 0.2, against 0.5 for medium pace.
    drawPaceGauge(g, 0, 5, 62, 0.2, palette::PACE_SLOW);
}

} // namespace zorvath::art
