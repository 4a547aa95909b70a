#include "art/screens/GameSplashLayout.h"

#include "art/Palette.h"
#include "art/scene/batsman/BatsmanFigure.h"
#include "art/scene/batsman/Offdrive0.h"
#include "art/scene/stadium/Background.h"
#include "art/scene/stadium/StadiumDrawing.h"
#include "art/screens/ScreenDrawing.h"

#include "platform/Path.h"

namespace zorvath::art {

using platform::GradientStop;
using platform::Paint;
using platform::Path;

namespace {

constexpr double TITLE_Y = -196;
constexpr double TITLE_SIZE = 84;
constexpr std::uint32_t TITLE_GOLD = 0xFFC93C;
constexpr std::uint32_t TITLE_EDGE = 0x1A0E04;
constexpr std::uint32_t TITLE_EMBER = 0xE8452C;

// The stadium dimmed towards the edges, so the title and the batsman carry the picture.
void drawVignette(platform::Graphics& g)
{
    constexpr double W = FULL_STAGE_HALF_WIDTH;
    constexpr double H = FULL_STAGE_HALF_HEIGHT;
    g.fill(Path().rect(-W, -H, 2 * W, 2 * H),
        Paint::linear(0, -H, 0, H,
            { GradientStop { 0, palette::NIGHT_SKY_TOP, 0.75 }, GradientStop { 0.35, palette::NIGHT_SKY_TOP, 0.35 },
                GradientStop { 0.6, palette::NIGHT_SKY_TOP, 0.15 }, GradientStop { 1, palette::NIGHT_SKY_TOP, 0.7 } }));
    for (const double side : { -1.0, 1.0 }) {
        g.fill(Path().rect(side < 0 ? -W : 230, -H, W - 230, 2 * H),
            Paint::linear(side * 230, 0, side * W, 0,
                { GradientStop { 0, palette::NIGHT_SKY_TOP, 0 }, GradientStop { 1, palette::NIGHT_SKY_TOP, 0.8 } }));
    }
}

// The title: gold letters cut out of the night by a dark edge, an ember glow beneath and a ball
// streaking under them.
void addTitle(GameSplashLayout& splash)
{
    auto& glow = addShape(splash);
    stadium::addEllipticGlow(glow.graphics(), 0, TITLE_Y + 44, 330, 70, TITLE_EMBER, 0.4);
    drawGlow(glow.graphics(), 0, TITLE_Y + 40, 180, palette::FLOODLIGHT_WARM, 0.35);

    const TextStyle edge { TITLE_SIZE, TITLE_EDGE, true };
    for (const auto& [dx, dy] : { std::pair { -3.0, 0.0 }, { 3.0, 0.0 }, { 0.0, -3.0 }, { 0.0, 3.0 }, { -2.2, -2.2 },
             { 2.2, -2.2 }, { -2.2, 2.2 }, { 2.2, 2.2 }, { 0.0, 6.0 }, { 3.0, 6.0 } })
        addText(splash, "ZORVATH", -320 + dx, TITLE_Y + dy, 640, 112, edge);
    addText(splash, "ZORVATH", -320, TITLE_Y + 2.5, 640, 112, TextStyle { TITLE_SIZE, TITLE_EMBER, true });
    addText(splash, "ZORVATH", -320, TITLE_Y, 640, 112, TextStyle { TITLE_SIZE, TITLE_GOLD, true });

    // A red ball flying under the title, its trail burning out behind it.
    auto& streak = addShape(splash);
    auto& g = streak.graphics();
    const double y = TITLE_Y + 104;
    g.fill(Path()
               .moveTo(-230, y - 1)
               .quadTo(0, y - 9, 196, y - 9)
               .lineTo(196, y + 9)
               .quadTo(0, y + 5, -230, y + 1)
               .close(),
        Paint::linear(-230, y, 196, y,
            { GradientStop { 0, TITLE_EMBER, 0 }, GradientStop { 0.6, TITLE_EMBER, 0.55 },
                GradientStop { 1, palette::FLOODLIGHT_WARM, 0.95 } }));
    g.fill(Path().moveTo(-120, y).quadTo(40, y - 5, 196, y - 4).lineTo(196, y + 4).quadTo(40, y + 3, -120, y).close(),
        Paint::linear(-120, y, 196, y, { GradientStop { 0, 0xFFFFFF, 0 }, GradientStop { 1, 0xFFFFFF, 0.8 } }));
    drawGlow(g, 206, y, 30, palette::FLOODLIGHT_WARM, 0.6);
    drawCricketBall(g, 206, y, 12);
}

// The game's own batsman, held in the follow-through of his drive, lit from behind.
void drawBatsman(platform::Graphics& g)
{
    drawGlow(g, 0, -130, 170, palette::FLOODLIGHT_WARM, 0.28);
    g.fill(Path().ellipse(6, 0, 70, 10), Paint::solid(palette::SHADOW, 0.45));
    const Offdrive0 drive;
    BatsmanFigure::draw(g, drive.pose(BatsmanClip::SHOT_FRAMES));
}

} // namespace

GameSplashLayout::GameSplashLayout()
{
    // Night sky under everything, so every screen shape is covered.
    auto& back = addShape(*this);
    back.graphics().fill(Path().rect(-FULL_STAGE_HALF_WIDTH, -FULL_STAGE_HALF_HEIGHT, 2 * FULL_STAGE_HALF_WIDTH,
                             2 * FULL_STAGE_HALF_HEIGHT),
        Paint::solid(palette::NIGHT_SKY_TOP));

    auto& stadium = make<stadium::Background>();
    stadium.setX(-444);
    stadium.setY(-205);
    addChild(stadium);
    drawVignette(addShape(*this).graphics());
    for (const double x : { -330.0, 330.0 })
        drawGlow(addShape(*this).graphics(), x, -190, 190, palette::FLOODLIGHT_WHITE, 0.2);
    addTitle(*this);

    auto& figure = make<platform::TimelineClip>();
    figure.setName("figure");
    figure.setX(-150);
    figure.setY(186);
    auto& drawn = addShape(figure);
    drawn.setScaleX(1.05);
    drawn.setScaleY(1.05);
    drawBatsman(drawn.graphics());
    addChild(figure);
}

} // namespace zorvath::art
