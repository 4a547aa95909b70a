/*
 * Stacks a stage dim, a panel, a title and four buttons, in that order, so the buttons end up on
 * top.
 */
#include "art/screens/PauseMenu.h"

#include "art/Palette.h"
#include "art/screens/ScreenButton.h"
#include "art/screens/ScreenColours.h"
#include "art/screens/ScreenDrawing.h"
#include "art/screens/StateButton.h"

namespace zorvath::art {

PauseMenu::PauseMenu()
{
    auto& back = addShape(*this);
    drawStageDim(back.graphics(), screencolours::BACKDROP_ALPHA);
    drawPanel(back.graphics(), -160, -185, 320, 370);
    addText(*this, "PAUSED", -150, -170, 300, 44, TextStyle { 32, palette::FLOODLIGHT_WHITE, true });

    // Only this button passes true and is taller than the rest, which sets it apart as the main
    // choice.
    addButton(*this, "resume", "RESUME", 0, -82, 230, 52, true);
    addButton(*this, "restart", "RESTART", 0, -16, 230, 46, false);
    addButton(*this, "quit", "QUIT", 0, 44, 230, 46, false);
    addSoundButton(*this, "sound", 0, 120, 230, 46);
}

} // namespace zorvath::art
