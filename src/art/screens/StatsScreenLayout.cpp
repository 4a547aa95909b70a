#include "art/screens/StatsScreenLayout.h"

#include "art/Palette.h"
#include "art/screens/ScreenButton.h"
#include "art/screens/ScreenDrawing.h"

#include <string>

namespace zorvath::art {

namespace {

// A score holder centred on (x, y): its caption is drawn, its `score` field is set by code and
// is wide enough for "4,294,967,295".
void addScoreHolder(platform::DisplayObjectContainer& parent, const std::string& name, const std::string& caption,
    double x, double y, std::uint32_t captionColour)
{
    auto& holder = parent.make<platform::TimelineClip>();
    holder.setName(name);
    holder.setX(x);
    holder.setY(y);
    drawPanel(addShape(holder).graphics(), -118, -46, 236, 92);
    addText(holder, caption, -110, -40, 220, 26, TextStyle { 17, captionColour, true });
    auto& score = addText(holder, "0", -114, -8, 228, 40, TextStyle { 26, palette::TEXT, true });
    score.setName("score");
    parent.addChild(holder);
}

} // namespace

StatsScreenLayout::StatsScreenLayout()
{
    auto& title = addShape(*this);
    drawGlow(title.graphics(), 0, -150, 190, palette::FLOODLIGHT_WARM, 0.3);
    title.graphics().fillRect(-150, -118, 300, 3, palette::ACCENT, 0.8);
    addText(*this, "ZORVATH", -260, -182, 520, 64, TextStyle { 48, palette::FLOODLIGHT_WHITE, true });

    addScoreHolder(*this, "best", "BEST", -128, -50, palette::ACCENT);
    addScoreHolder(*this, "last", "LAST", 128, -50, palette::TEXT_DIM);

    auto& play = addButton(*this, "playbtn", "PLAY", 0, 62, 220, 64, true);
    drawPlaySign(addShape(play).graphics(), -72, 0, 18, 0x1B1206);
    addButton(*this, "settingsbtn", "SETTINGS", 0, 145, 170, 40, false);
}

} // namespace zorvath::art
