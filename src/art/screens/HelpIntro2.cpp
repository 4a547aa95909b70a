#include "art/screens/HelpIntro2.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

HelpIntro2::HelpIntro2()
    : HelpCard("TIMING IS EVERYTHING",
        "Perfect timing hits a SIX. A little early or late gives 4, 3 or 2; way off is an edge or a miss. Miss the "
        "ball and it may hit the stumps: each wicket costs one of your three lives.",
        false)
{
    auto& g = picture();
    drawTimingBar(g, 0, -30, 176, 26);
    for (int i = 0; i < 3; ++i)
        drawLife(g, -50 + i * 50, 40, 17);
}

} // namespace zorvath::art
