/*
 * Lays out the frame shared by the help cards: panel, picture, title, text and hint, plus a level
 * number on request. A derived constructor runs after this one and draws into the picture, which
 * is already placed on the card.
 */
#include "art/screens/HelpCard.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

namespace zorvath::art {

HelpCard::HelpCard(const std::string& title, const std::string& text, bool level)
    : picture_(make<platform::Shape>())
{
    auto& panel = addShape(*this);
    drawPanel(panel.graphics(), PANEL_LEFT, PANEL_TOP, PANEL_WIDTH, PANEL_HEIGHT);
    panel.graphics().fill(
        platform::Path().roundRect(PICTURE_X - 100, PICTURE_Y - CONTENT_HALF_HEIGHT, 200, 2 * CONTENT_HALF_HEIGHT, 10),
        platform::Paint::solid(palette::PANEL, 0.7));

    // Added after the panel so that the picture lies over its box.
    picture_.setX(PICTURE_X);
    picture_.setY(PICTURE_Y);
    addChild(picture_);

    // The title starts at x -240, so 370 ends it at 130, short of the level field at 140; without
    // that field it may run to 240.
    const double titleWidth = level ? 370 : 480;
    addText(*this, title, PANEL_LEFT + 15, PANEL_TOP + 10, titleWidth, 40,
        TextStyle { 26, palette::ACCENT, true, platform::TextAlign::left });
    // The picture's box ends at x -45, which leaves 15 units before the text.
    addText(*this, text, -30, PICTURE_Y - CONTENT_HALF_HEIGHT, 270, 2 * CONTENT_HALF_HEIGHT,
        TextStyle { 16, palette::TEXT, false, platform::TextAlign::left, 3 });
    if (level) {
        addText(*this, "LEVEL", 140, PANEL_TOP + 8, 100, 20,
            TextStyle { 12, palette::TEXT_DIM, true, platform::TextAlign::right });
        auto& number = addText(*this, "1", 140, PANEL_TOP + 21, 100, 30,
            TextStyle { 22, palette::FLOODLIGHT_WHITE, true, platform::TextAlign::right });
        number.setName("level");
    }

    // Below the panel, between the two button spots.
    addText(*this, "PRESS A SHOT BUTTON TO PLAY", -145, PANEL_TOP + PANEL_HEIGHT + 12, 290, 24,
        TextStyle { 14, palette::FLOODLIGHT_WHITE, true });
}

} // namespace zorvath::art
