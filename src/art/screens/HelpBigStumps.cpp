/*
 * Builds a level card that sets two sets of stumps side by side.
 */
#include "art/screens/HelpBigStumps.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpBigStumps::HelpBigStumps()
    : HelpCard("BIG STUMPS",
        "Giant stumps this level: any ball you miss hits them and you are out. Make every shot count.", true)
{
    auto& g = picture();
    drawStumps(g, -55, 65, 40, 12);
    // The same helper draws both; 40 and 12 become 130 and 52 for the giant set.
    drawStumps(g, 25, 65, 130, 52);
}

} // namespace zorvath::art
