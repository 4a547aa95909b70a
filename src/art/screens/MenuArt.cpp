/*
 * Builds the shared backdrop, lettering and board that the menus are drawn with. The backdrop is
 * stacked from back to front, and its order decides what is dimmed, what gets grain and what a
 * changing screen forces to redraw. Lettering and logo are drawn at one fixed size inside a clip,
 * and the clip is scaled, so outlines, glows and the ball keep their proportions. The lamp board
 * differs in that it adds no children: it paints straight into the graphics it is given.
 */
#include "art/screens/MenuArt.h"

#include "art/Palette.h"
#include "art/scene/stadium/Background.h"
#include "art/scene/stadium/StadiumDrawing.h"
#include "art/scene/stadium/StadiumGeometry.h"
#include "art/scene/tv/TVImagesLeft.h"
#include "art/scene/tv/TVImagesRight.h"
#include "art/scene/tv/TVScreenLeft.h"
#include "art/scene/tv/TVScreenRight.h"
#include "art/screens/ScreenDrawing.h"

#include "platform/Grain.h"
#include "platform/Path.h"
#include "platform/TimelineClip.h"

#include <algorithm>
#include <utility>

namespace zorvath::art {

using platform::GradientStop;
using platform::Paint;
using platform::Path;
using platform::Stroke;

namespace {

// Half extents: the whole stage is the rectangle from -W, -H, sized 2 * W by 2 * H.
constexpr double W = FULL_STAGE_HALF_WIDTH;
constexpr double H = FULL_STAGE_HALF_HEIGHT;
// Channel levels of noise over the night: enough to break the dark gradients' steps, too little
// to see.
constexpr double GRAIN = 4;

// The logo is drawn at this letter size and scaled to the one asked for.
constexpr double LOGO_SIZE = 84;
constexpr std::uint32_t LOGO_GOLD = 0xFFC93C;
constexpr std::uint32_t LOGO_EDGE = 0x1A0E04;
constexpr std::uint32_t LOGO_EMBER = 0xE8452C;
// Every copy of the text starts at minus half this width, so the box spans -320 to 320 before
// scaling.
constexpr double LOGO_BOX_WIDTH = 640;
constexpr double LOGO_BOX_HEIGHT = 112;

constexpr std::uint32_t BOARD_STEEL = 0x232937;
constexpr std::uint32_t BOARD_OUTLINE = 0x11151E;

// Lays up to three washes over the stage: one from top to bottom, one towards each side, and one
// behind the middle if asked for.
void drawVignette(platform::Graphics& g, double centreDim)
{
    g.fill(Path().rect(-W, -H, 2 * W, 2 * H),
        Paint::linear(0, -H, 0, H,
            { GradientStop { 0, palette::NIGHT_SKY_TOP, 0.75 }, GradientStop { 0.35, palette::NIGHT_SKY_TOP, 0.35 },
                GradientStop { 0.6, palette::NIGHT_SKY_TOP, 0.15 }, GradientStop { 1, palette::NIGHT_SKY_TOP, 0.7 } }));
    // Each band runs from 230 units off centre to the stage's edge. Its gradient starts there at
    // zero opacity, so no seam shows where the band begins.
    for (const double side : { -1.0, 1.0 }) {
        g.fill(Path().rect(side < 0 ? -W : 230, -H, W - 230, 2 * H),
            Paint::linear(side * 230, 0, side * W, 0,
                { GradientStop { 0, palette::NIGHT_SKY_TOP, 0 }, GradientStop { 1, palette::NIGHT_SKY_TOP, 0.8 } }));
    }
    // Zero or less leaves the middle as it is. With 0.5 the opacity is 0.5 at the centre, 0.35 at
    // 252 units out (0.6 * 420) and 0 at 420.
    if (centreDim > 0) {
        g.fill(Path().ellipse(0, 0, 420, 260),
            Paint::radial(0, 0, 420,
                { GradientStop { 0, palette::SHADOW, centreDim },
                    GradientStop { 0.6, palette::SHADOW, centreDim * 0.7 }, GradientStop { 1, palette::SHADOW, 0 } }));
    }
}

} // namespace

std::array<TvImages*, 2> addNightStadium(platform::DisplayObjectContainer& parent, double centreDim)
{
    // Night sky under everything, so every screen shape is covered.
    addShape(parent).graphics().fill(Path().rect(-W, -H, 2 * W, 2 * H), Paint::solid(palette::NIGHT_SKY_TOP));
    auto& stadium = parent.make<stadium::Background>();
    // Shifting by the stadium's own centre brings that centre onto the parent's origin. The same
    // shift is needed by whatever else uses the stadium's coordinates.
    stadium.setX(-stadium::NATIVE_CENTRE_X);
    stadium.setY(-stadium::NATIVE_CENTRE_Y);
    parent.addChild(stadium);
    auto& over = addShape(parent).graphics();
    drawVignette(over, centreDim);
    // The far floodlights blaze through the haze over the stands.
    for (const stadium::Tower& tower : { stadium::FAR_TOWER_LEFT, stadium::FAR_TOWER_RIGHT }) {
        // The overlay shape is not shifted, so the tower's position is converted here instead.
        const double x = tower.x - stadium::NATIVE_CENTRE_X;
        const double y = tower.headY - stadium::NATIVE_CENTRE_Y;
        // Drawn after the vignette in the same shape, so the dimming does not dull the lamps: a
        // wide faint halo first, then a small bright core.
        drawGlow(over, x, y, 150, palette::FLOODLIGHT_WHITE, 0.22);
        drawGlow(over, x, y, 34, 0xFFFFFF, 0.55);
    }
    parent.addChild(parent.make<platform::Grain>(platform::Rect { -W, -H, 2 * W, 2 * H }, GRAIN));
    // The big screens on their gantries, welcoming the crowd, over the dimming: every drawing that
    // spans the stage lies beneath them, so a change on a screen redraws only the screen.
    for (platform::DisplayObject* tv : { static_cast<platform::DisplayObject*>(&parent.make<TVScreenLeft>()),
             static_cast<platform::DisplayObject*>(&parent.make<TVScreenRight>()) }) {
        tv->setX(-stadium::NATIVE_CENTRE_X);
        tv->setY(-stadium::NATIVE_CENTRE_Y);
        parent.addChild(*tv);
    }
    // Left first, then right: callers get the pictures in this order. They are added after both
    // screens so that they lie on top of them.
    const std::array<TvImages*, 2> pictures { &parent.make<TVImagesLeft>(), &parent.make<TVImagesRight>() };
    for (TvImages* images : pictures) {
        images->gotoAndStop("welcome");
        parent.addChild(*images);
    }
    return pictures;
}

// Stacks twelve copies of the text: ten dark ones for the edge, one ember and one gold. The scale
// is size / 84, so a size of 42 halves the letters and all the offsets below, while `top` stays in
// the parent's units.
void addGoldLettering(platform::DisplayObjectContainer& parent, const std::string& text, double top, double size)
{
    auto& lettering = parent.make<platform::TimelineClip>();
    const double scale = size / LOGO_SIZE;
    lettering.setScaleX(scale);
    lettering.setScaleY(scale);
    lettering.setY(top);
    const TextStyle edge { LOGO_SIZE, LOGO_EDGE, true };
    // Eight copies surround the letters at about 3 units (a diagonal of 2.2 by 2.2 is 3.1), and
    // two more sit 6 lower to give the edge a heavier foot.
    for (const auto& [dx, dy] : { std::pair { -3.0, 0.0 }, { 3.0, 0.0 }, { 0.0, -3.0 }, { 0.0, 3.0 }, { -2.2, -2.2 },
             { 2.2, -2.2 }, { -2.2, 2.2 }, { 2.2, 2.2 }, { 0.0, 6.0 }, { 3.0, 6.0 } })
        addText(lettering, text, -LOGO_BOX_WIDTH / 2 + dx, dy, LOGO_BOX_WIDTH, LOGO_BOX_HEIGHT, edge);
    // Lies 2.5 units lower than the gold copy that follows, so only an ember rim shows beneath the
    // letters.
    addText(lettering, text, -LOGO_BOX_WIDTH / 2, 2.5, LOGO_BOX_WIDTH, LOGO_BOX_HEIGHT,
        TextStyle { LOGO_SIZE, LOGO_EMBER, true });
    addText(lettering, text, -LOGO_BOX_WIDTH / 2, 0, LOGO_BOX_WIDTH, LOGO_BOX_HEIGHT,
        TextStyle { LOGO_SIZE, LOGO_GOLD, true });
    parent.addChild(lettering);
}

// Everything from here on is placed in units of the 84-unit design; the clip's scale alone brings
// it to `size`.
platform::DisplayObject& addLogo(platform::DisplayObjectContainer& parent, double top, double size)
{
    auto& logo = parent.make<platform::TimelineClip>();
    const double scale = size / LOGO_SIZE;
    logo.setScaleX(scale);
    logo.setScaleY(scale);
    logo.setY(top);

    auto& glow = addShape(logo);
    stadium::addEllipticGlow(glow.graphics(), 0, 44, 330, 70, LOGO_EMBER, 0.4);
    drawGlow(glow.graphics(), 0, 40, 180, palette::FLOODLIGHT_WARM, 0.35);
    // Passes LOGO_SIZE, not `size`, so the lettering's own scale is 1. With `size` it would be
    // scaled twice: 42 would give a quarter instead of a half.
    addGoldLettering(logo, "ZORVATH", 0, LOGO_SIZE);

    // A red ball flying under the letters, its trail burning out behind it.
    auto& g = addShape(logo).graphics();
    const double y = 104;
    // The trail widens from 2 units at its tail to 18 at x = 196, just short of the ball's centre
    // at 206, and grows more opaque the same way.
    g.fill(Path()
               .moveTo(-230, y - 1)
               .quadTo(0, y - 9, 196, y - 9)
               .lineTo(196, y + 9)
               .quadTo(0, y + 5, -230, y + 1)
               .close(),
        Paint::linear(-230, y, 196, y,
            { GradientStop { 0, LOGO_EMBER, 0 }, GradientStop { 0.6, LOGO_EMBER, 0.55 },
                GradientStop { 1, palette::FLOODLIGHT_WARM, 0.95 } }));
    // A shorter, thinner white streak inside the trail, from a point at -120 to 8 units high at
    // the ball.
    g.fill(Path().moveTo(-120, y).quadTo(40, y - 5, 196, y - 4).lineTo(196, y + 4).quadTo(40, y + 3, -120, y).close(),
        Paint::linear(-120, y, 196, y, { GradientStop { 0, 0xFFFFFF, 0 }, GradientStop { 1, 0xFFFFFF, 0.8 } }));
    drawGlow(g, 206, y, 30, palette::FLOODLIGHT_WARM, 0.6);
    drawCricketBall(g, 206, y, 12);
    parent.addChild(logo);
    return logo;
}

// Paints from the outside in: spill light, shadow, steel frame, face, rivets, lamps. The height
// must exceed 25, or nothing is left for the face.
void drawLampBoard(platform::Graphics& g, double left, double top, double width, double height)
{
    // Soft light spilling from the board onto the night around it.
    drawGlow(g, left + width / 2, top + height / 2, std::max(width, height) * 0.78, palette::FLOODLIGHT_WARM, 0.12);
    g.fill(Path().roundRect(left - 2, top + 3, width + 4, height + 2, 9), Paint::solid(palette::SHADOW, 0.5));
    // The gradient is capped at 130 units, so the bright upper rim stays narrow on tall boards: at
    // a height of 300 the 0.12 stop falls 15.6 units down, not 36.
    g.fillAndStroke(Path().roundRect(left, top, width, height, 8),
        Paint::linear(0, top, 0, top + std::min(height, 130.0),
            { GradientStop { 0, palette::STEEL }, GradientStop { 0.12, palette::STEEL_DARK },
                GradientStop { 0.9, BOARD_STEEL }, GradientStop { 1, palette::STEEL_DARK } }),
        Stroke::solid(1.4, BOARD_OUTLINE));
    // Leaves a margin of 7 units at the sides and the bottom, and 18 at the top for the lamps.
    g.fill(Path().roundRect(left + 7, top + 18, width - 14, height - 25, 4), Paint::solid(BOARD_FACE));
    // Rivets at the corners of the face.
    for (const double x : { left + 4.5, left + width - 4.5 }) {
        for (const double y : { top + 24.0, top + height - 10 })
            g.fillCircle(x, y, 1.6, palette::STEEL, 0.9);
    }
    // The lamps along the top, lit.
    Path lamps;
    Path cores;
    // Lamps sit at least 17 units apart where there is room: a width of 320 leaves 288, which
    // gives 17 lamps 18 units apart. The minimum of two also keeps count - 1 below from being
    // zero.
    const int count = std::max(2, static_cast<int>((width - 32) / 17) + 1);
    for (int i = 0; i < count; ++i) {
        const double x = left + 16 + (width - 32) * i / (count - 1);
        lamps.circle(x, top + 9, 3.2);
        cores.circle(x - 0.6, top + 8.4, 1.4);
    }
    // All lamps share one path and all cores another, so two fills draw the whole row. The paths
    // are moved from and must not be used after this.
    g.fill(std::move(lamps), Paint::solid(palette::FLOODLIGHT_WARM));
    g.fill(std::move(cores), Paint::solid(0xFFFFFF));
    // A haze over the row, strongest at top + 9, the lamps' centre line.
    g.fill(Path().rect(left + 8, top + 2, width - 16, 14),
        Paint::linear(0, top + 2, 0, top + 16,
            { GradientStop { 0, palette::FLOODLIGHT_WARM, 0 }, GradientStop { 0.5, palette::FLOODLIGHT_WARM, 0.22 },
                GradientStop { 1, palette::FLOODLIGHT_WARM, 0 } }));
}

} // namespace zorvath::art
