#include "art/screens/GenericMessage.h"

#include "art/Palette.h"
#include "art/screens/ScreenButton.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

GenericMessage::GenericMessage()
{
    auto& panel = addShape(*this);
    panel.setName("panel");
    drawPanel(panel.graphics(), -175, -85, 350, 170);
    drawGlow(panel.graphics(), 0, -85, 60, palette::PANEL_EDGE, 0.25);

    // Three lines of the longest message fit without touching the button.
    auto& text = addText(
        *this, "", -160, -68, 320, 78, TextStyle { 17, palette::TEXT, false, platform::TextAlign::center, 2 });
    text.setName("genericmessage");

    addButton(*this, "cancel", "CLOSE", 0, 48, 130, 36, true);
}

} // namespace zorvath::art
