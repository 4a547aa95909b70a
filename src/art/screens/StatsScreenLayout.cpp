#include "art/screens/StatsScreenLayout.h"

#include "art/Palette.h"
#include "art/screens/MenuArt.h"
#include "art/screens/ScreenButton.h"
#include "art/screens/ScreenDrawing.h"

#include "platform/Path.h"

#include <string>

namespace zorvath::art {

using platform::GradientStop;
using platform::Paint;
using platform::Path;
using platform::Stroke;

namespace {

// The scoreboard: a steel-framed board under a row of lamps, one row for each score.
constexpr double BOARD_LEFT = -196;
constexpr double BOARD_TOP = -104;
constexpr double BOARD_WIDTH = 392;
constexpr double BOARD_HEIGHT = 122;
constexpr double ROW_HEIGHT = 40;
constexpr double PLATE_LEFT = -182;
constexpr double PLATE_WIDTH = 92;
constexpr double WINDOW_LEFT = -82;
constexpr double WINDOW_WIDTH = 264;

constexpr std::uint32_t WINDOW_BLACK = 0x030406;
constexpr std::uint32_t LAMP_AMBER = 0xFFC040;
constexpr std::uint32_t LAMP_UNLIT = 0x2A1C08;
constexpr const char* DIGITS_FONT = "DejaVu Sans Mono";

// A row of the board centred on y = 0 of its holder: the caption on a lit plate and the score in
// amber lamps in a black window. Code sets the holder's `score` field, which is wide enough for
// "4,294,967,295".
void addScoreRow(platform::DisplayObjectContainer& parent, const std::string& name, const std::string& caption,
    double y, std::uint32_t plateColour)
{
    auto& holder = parent.make<platform::TimelineClip>();
    holder.setName(name);
    holder.setY(y);
    const double top = -ROW_HEIGHT / 2;
    auto& g = addShape(holder).graphics();
    g.fill(Path().roundRect(PLATE_LEFT, top + 3, PLATE_WIDTH, ROW_HEIGHT - 6, 4),
        Paint::linear(0, top + 3, 0, top + ROW_HEIGHT - 3,
            { GradientStop { 0, plateColour }, GradientStop { 1, 0x000000, 0.9 } }));
    g.stroke(Path().roundRect(PLATE_LEFT, top + 3, PLATE_WIDTH, ROW_HEIGHT - 6, 4),
        Stroke::solid(1, palette::FLOODLIGHT_WARM, 0.35));
    g.fillAndStroke(Path().roundRect(WINDOW_LEFT, top, WINDOW_WIDTH, ROW_HEIGHT, 3), Paint::solid(WINDOW_BLACK),
        Stroke::solid(1.2, 0x000000));
    g.fill(Path().rect(WINDOW_LEFT + 1, top + 1, WINDOW_WIDTH - 2, 5),
        Paint::linear(0, top + 1, 0, top + 6, { GradientStop { 0, 0x000000, 0.8 }, GradientStop { 1, 0x000000, 0 } }));
    addText(holder, caption, PLATE_LEFT, top + 7, PLATE_WIDTH, 28, TextStyle { 17, palette::FLOODLIGHT_WHITE, true });

    // Every lamp of the window, unlit, under the lit ones.
    Path unlit;
    for (double x = WINDOW_LEFT + 4.5; x < WINDOW_LEFT + WINDOW_WIDTH - 2; x += 3) {
        for (double ly = top + 4; ly < top + ROW_HEIGHT - 2; ly += 3)
            unlit.rect(x - 0.8, ly - 0.8, 1.6, 1.6);
    }
    g.fill(std::move(unlit), Paint::solid(LAMP_UNLIT));
    const TextStyle digits { 26, LAMP_AMBER, true, platform::TextAlign::right, 0, DIGITS_FONT };
    auto& score = addText(holder, "0", WINDOW_LEFT + 4, top + 1, WINDOW_WIDTH - 8, ROW_HEIGHT, digits);
    score.setName("score");

    // The lamps' grid over the digits, and the glass's sheen.
    auto& glass = addShape(holder).graphics();
    Path grid;
    for (double x = WINDOW_LEFT + 3; x < WINDOW_LEFT + WINDOW_WIDTH; x += 3)
        grid.rect(x - 0.6, top + 1, 1.2, ROW_HEIGHT - 2);
    for (double gy = top + 2.5; gy < top + ROW_HEIGHT; gy += 3)
        grid.rect(WINDOW_LEFT + 1, gy - 0.6, WINDOW_WIDTH - 2, 1.2);
    glass.fill(std::move(grid), Paint::solid(WINDOW_BLACK, 0.55));
    glass.fill(Path().roundRect(WINDOW_LEFT + 2, top + 2, WINDOW_WIDTH - 4, ROW_HEIGHT / 2 - 2, 2),
        Paint::linear(0, top, 0, top + ROW_HEIGHT / 2,
            { GradientStop { 0, 0xFFFFFF, 0.1 }, GradientStop { 1, 0xFFFFFF, 0.02 } }));
    parent.addChild(holder);
}

} // namespace

StatsScreenLayout::StatsScreenLayout()
{
    addLogo(*this, -196, 58);

    drawLampBoard(addShape(*this).graphics(), BOARD_LEFT, BOARD_TOP, BOARD_WIDTH, BOARD_HEIGHT);
    addScoreRow(*this, "best", "BEST", BOARD_TOP + 42, 0x9A5A00);
    addScoreRow(*this, "last", "LAST", BOARD_TOP + 88, 0x28406E);

    auto& play = addButton(*this, "playbtn", "PLAY", 0, 72, 220, 62, true);
    drawPlaySign(addShape(play).graphics(), -72, 0, 18, 0x1B1206);
    addButton(*this, "settingsbtn", "SETTINGS", 0, 150, 170, 40, false);
}

} // namespace zorvath::art
