#include "art/screens/GameSplashLayout.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

#include "platform/Path.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;

namespace {

// The batsman in silhouette, bat raised, feet at (0, 0), about 150 units tall.
void drawBatsmanFigure(platform::Graphics& g)
{
    drawGlow(g, 0, -80, 150, palette::FLOODLIGHT_WARM, 0.3);
    g.fill(Path().ellipse(0, 2, 60, 8), Paint::solid(palette::SHADOW, 0.5));
    const Paint body = Paint::linear(-30, -150, 30, 0, { { 0, palette::KIT_WHITE }, { 1, palette::KIT_SHADE } });
    // Legs and pads.
    g.fill(Path().roundRect(-22, -62, 16, 62, 6), body);
    g.fill(Path().roundRect(6, -62, 16, 62, 6), body);
    // Torso.
    g.fill(Path().moveTo(-26, -64).lineTo(-20, -118).lineTo(20, -118).lineTo(26, -64).close(), body);
    // Arms up to the grip over the right shoulder.
    g.stroke(Path().moveTo(-18, -112).quadTo(-4, -136, 22, -140), platform::Stroke::solid(11, palette::KIT_WHITE));
    g.stroke(Path().moveTo(18, -112).lineTo(24, -138), platform::Stroke::solid(11, palette::KIT_SHADE));
    drawBat(g, 24, -140, 100, -62);
    // Helmet and grille.
    g.fillCircle(0, -134, 15, palette::HELMET);
    g.fill(Path().roundRect(-18, -132, 36, 5, 2.5), Paint::solid(palette::HELMET));
    g.line(-10, -124, 10, -124, platform::Stroke::solid(2, palette::STEEL));
    g.line(-9, -119, 9, -119, platform::Stroke::solid(2, palette::STEEL));
}

} // namespace

GameSplashLayout::GameSplashLayout()
{
    auto& back = addShape(*this);
    auto& g = back.graphics();
    constexpr double W = FULL_STAGE_HALF_WIDTH;
    constexpr double H = FULL_STAGE_HALF_HEIGHT;
    g.fill(Path().rect(-W, -H, 2 * W, 2 * H),
        Paint::linear(0, -H, 0, H,
            { { 0, palette::NIGHT_SKY_TOP }, { 0.55, palette::NIGHT_SKY_HORIZON }, { 1, palette::NIGHT_SKY_TOP } }));
    g.fill(Path().ellipse(0, 150, 520, 120),
        Paint::radial(0, 150, 520, { { 0, palette::OUTFIELD_LIGHT, 0.9 }, { 1, palette::OUTFIELD_DARK, 0 } }));
    for (const double x : { -300.0, 300.0 })
        drawGlow(g, x, -170, 200, palette::FLOODLIGHT_WHITE, 0.22);
    drawGlow(g, 0, -135, 260, palette::FLOODLIGHT_WARM, 0.18);
    addText(*this, "ZORVATH", -300, -185, 600, 80, TextStyle { 62, palette::FLOODLIGHT_WHITE, true });
    g.fillRect(-170, -100, 340, 3, palette::ACCENT, 0.9);

    auto& figure = make<platform::TimelineClip>();
    figure.setName("figure");
    figure.setY(175);
    drawBatsmanFigure(addShape(figure).graphics());
    addChild(figure);
}

} // namespace zorvath::art
