/*
 * Draws the pace gauge at its half-way setting in the medium colour.
 */
#include "art/screens/HelpMedium.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpMedium::HelpMedium()
    : HelpCard("MEDIUM PACE", "Medium pace this level. The ball arrives sooner: stay ready and time your shot.", true)
{
    auto& g = picture();
    // Shares its placing with the slow card; only the level and the colour differ.
    drawPaceGauge(g, 0, 5, 62, 0.5, palette::PACE_MEDIUM);
}

} // namespace zorvath::art
