/*
 * Builds a level card whose picture is the shared pace gauge, set to 0.9 in the fast colour.
 */
#include "art/screens/HelpFast.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpFast::HelpFast()
    : HelpCard("FAST PACE", "Fast balls this level! The ball is on you in a flash: stay sharp and press in time.", true)
{
    auto& g = picture();
    drawPaceGauge(g, 0, 5, 62, 0.9, palette::PACE_FAST);
}

} // namespace zorvath::art
