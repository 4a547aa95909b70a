/*
 * Lays out the settings screen in its constructor: the board first, then the lettering, the three
 * buttons and the version line on top of it. Names are set on the parts so that other code can
 * find them.
 */
#include "art/screens/SettingsMenu.h"

#include "art/Palette.h"
#include "art/screens/MenuArt.h"
#include "art/screens/ScreenButton.h"
#include "art/screens/ScreenDrawing.h"
#include "art/screens/StateButton.h"

namespace zorvath::art {

SettingsMenu::SettingsMenu()
{
    drawLampBoard(addShape(*this).graphics(), -170, -184, 340, 324);
    addGoldLettering(*this, "SETTINGS", -160, 40);

    addSoundButton(*this, "soundbtn", 0, -68, 230, 48);
    addButton(*this, "aboutbtn", "ABOUT", 0, 0, 230, 48, false);
    addButton(*this, "backbtn", "BACK", 0, 82, 180, 48, true);

    // Registration point at the holder's left edge: code moves it to the left edge of the safe area.
    auto& version = make<platform::TimelineClip>();
    version.setName("version");
    version.setX(-265);
    version.setY(172);
    addText(version, "VERSION", 6, 0, 90, 22, TextStyle { 13, palette::TEXT_DIM, true, platform::TextAlign::left });
    auto& field
        = addText(version, "1.0.1", 84, 0, 120, 22, TextStyle { 13, palette::TEXT, false, platform::TextAlign::left });
    // The field bears the same name as its holder, but one level down: it is a child of the clip,
    // not of the menu.
    field.setName("version");
    addChild(version);
}

} // namespace zorvath::art
