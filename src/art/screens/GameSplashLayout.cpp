#include "art/screens/GameSplashLayout.h"

#include "art/Palette.h"
#include "art/scene/batsman/BatsmanFigure.h"
#include "art/scene/batsman/Offdrive0.h"
#include "art/screens/MenuArt.h"
#include "art/screens/ScreenDrawing.h"

#include "platform/Path.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

namespace {

constexpr double TITLE_TOP = -196;
constexpr double TITLE_SIZE = 84;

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
    addNightStadium(*this, 0);
    addLogo(*this, TITLE_TOP, TITLE_SIZE);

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
