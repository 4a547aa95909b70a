/*
 * Builds the prompt from one backing shape, two texts and two buttons. The dim, the panel and the
 * row of stars share the backing shape, so their drawing order is their stacking order.
 */
#include "art/screens/RateTheGame.h"

#include "art/Palette.h"
#include "art/screens/ScreenColours.h"
#include "art/screens/ScreenDrawing.h"
#include "art/screens/StateButton.h"

namespace zorvath::art {

RateTheGame::RateTheGame()
{
    auto& back = addShape(*this);
    drawStageDim(back.graphics(), screencolours::BACKDROP_ALPHA);
    drawPanel(back.graphics(), -190, -115, 380, 230);
    // Centres fall at -60, -30, 0, 30 and 60. Each star is 24 units wide, which leaves gaps of 6
    // and keeps the row centred on the panel.
    for (int i = 0; i < 5; ++i) {
        const double cx = -60 + 30 * i;
        back.graphics().fill(platform::Path()
                                 .moveTo(cx, -96)
                                 .lineTo(cx + 4, -86)
                                 .lineTo(cx + 12, -86)
                                 .lineTo(cx + 6, -79)
                                 .lineTo(cx + 8, -70)
                                 .lineTo(cx, -75)
                                 .lineTo(cx - 8, -70)
                                 .lineTo(cx - 6, -79)
                                 .lineTo(cx - 12, -86)
                                 .lineTo(cx - 4, -86)
                                 .close(),
            platform::Paint::solid(palette::ACCENT));
    }
    addText(*this, "ENJOYING ZORVATH?", -180, -62, 360, 34, TextStyle { 24, palette::TEXT, true });
    addText(*this, "Rate it in the store and tell other players what you think. It only takes a moment.", -165, -26,
        330, 60, TextStyle { 15, palette::TEXT_DIM, false, platform::TextAlign::center, 2 });

    // The two buttons mirror each other about the panel's centre. At 150 wide, centres at -88 and
    // 88 leave 26 units between them.
    addPressButton(*this, "cancel", "NOT NOW", -88, 72, 150, 42, false);
    addPressButton(*this, "rateit", "RATE IT", 88, 72, 150, 42, true);
}

} // namespace zorvath::art
