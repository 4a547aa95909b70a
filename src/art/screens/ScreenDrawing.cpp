/*
 * Holds the vector pieces from which the screens, menus and help cards are put together. The draw
 * functions append fills and strokes to a Graphics supplied by the caller and keep nothing between
 * calls, so later statements paint over earlier ones and their order is the stacking order.
 * addShape and addText instead create a child of a container and return it; a caller gets its
 * Graphics from such a shape. Small pieces such as the ball, the stumps and the bat are reused by
 * the larger teaching pictures. y grows downwards throughout.
 */
#include "art/screens/ScreenDrawing.h"

#include "art/Palette.h"
#include "art/screens/ScreenColours.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace zorvath::art {

using platform::GradientStop;
using platform::Paint;
using platform::Path;
using platform::Stroke;

platform::Shape& addShape(platform::DisplayObjectContainer& parent)
{
    auto& shape = parent.make<platform::Shape>();
    parent.addChild(shape);
    return shape;
}

// Nothing here measures the text, so the caller has to choose a box that holds it after wrapping.
// (x, y) is the top left corner: to centre a box on the origin, callers pass minus half the width,
// as the buttons do.
platform::TextField& addText(platform::DisplayObjectContainer& parent, const std::string& text, double x, double y,
    double width, double height, const TextStyle& style)
{
    auto& field = parent.make<platform::TextField>();
    platform::TextFormat format;
    format.size = style.size;
    format.color = style.color;
    format.bold = style.bold;
    format.align = style.align;
    format.leading = style.leading;
    format.font = style.font;
    field.setDefaultTextFormat(format);
    field.setMultiline(true);
    field.setWordWrap(true);
    field.setWidth(width);
    field.setHeight(height);
    field.setText(text);
    field.setX(x);
    field.setY(y);
    parent.addChild(field);
    return field;
}

// The rectangle is 1600 by 840 units around the local origin, so it covers the stage only while
// the symbol itself sits at the stage centre.
void drawStageDim(platform::Graphics& graphics, double alpha)
{
    graphics.fillRect(-FULL_STAGE_HALF_WIDTH, -FULL_STAGE_HALF_HEIGHT, 2 * FULL_STAGE_HALF_WIDTH,
        2 * FULL_STAGE_HALF_HEIGHT, palette::SHADOW, alpha);
}

// Layers go down from back to front: halo, glass with its edge, sheen. The sheen takes a third of
// the height but at most 34 units, so a panel 60 high gets 20 and one 120 high gets 34.
void drawPanel(platform::Graphics& graphics, double x, double y, double width, double height)
{
    constexpr double radius = 14;
    // The path lies 3 units outside the panel and the line is 6 wide, so the halo covers the band
    // from 0 to 6 units beyond the edge. Adding 3 to the radius keeps its corners concentric with
    // the panel's.
    graphics.stroke(
        Path().roundRect(x - 3, y - 3, width + 6, height + 6, radius + 3), Stroke::solid(6, palette::PANEL_EDGE, 0.18));
    graphics.fillAndStroke(Path().roundRect(x, y, width, height, radius),
        Paint::linear(
            0, y, 0, y + height, { { 0, screencolours::PANEL_TOP, 0.96 }, { 1, screencolours::PANEL_BOTTOM, 0.96 } }),
        Stroke::solid(2, palette::PANEL_EDGE, 0.9));
    // A floodlight sheen across the top of the glass.
    graphics.fill(Path().roundRect(x + 6, y + 5, width - 12, std::min(34.0, height / 3), radius - 4),
        Paint::linear(
            0, y, 0, y + 36, { { 0, palette::FLOODLIGHT_WHITE, 0.16 }, { 1, palette::FLOODLIGHT_WHITE, 0 } }));
}

void drawGlow(platform::Graphics& graphics, double cx, double cy, double r, std::uint32_t color, double alpha)
{
    // The middle stop makes the light drop quickly and then trail off. With alpha 0.6 and radius
    // 70, as in drawSuperBall, it is down to 0.21 at 31.5 units, and the rest fades out from there
    // to 70.
    graphics.fill(Path().circle(cx, cy, r),
        Paint::radial(cx, cy, r, { { 0, color, alpha }, { 0.45, color, alpha * 0.35 }, { 1, color, 0 } }));
}

void drawButtonFace(platform::Graphics& graphics, double width, double height, bool primary, bool pressed)
{
    const double x = -width / 2;
    const double y = -height / 2;
    // Half the height as corner radius turns both ends into half circles, which gives the pill
    // shape.
    const double r = height / 2;
    // A quiet button swaps its two colours when pressed, so the light seems to come from below. A
    // primary button has a separate pressed pair instead.
    const std::uint32_t top = primary
        ? (pressed ? screencolours::BUTTON_PRESSED_TOP : screencolours::BUTTON_TOP)
        : (pressed ? screencolours::QUIET_BUTTON_BOTTOM : screencolours::QUIET_BUTTON_TOP);
    const std::uint32_t bottom = primary
        ? (pressed ? screencolours::BUTTON_PRESSED_BOTTOM : screencolours::BUTTON_BOTTOM)
        : (pressed ? screencolours::QUIET_BUTTON_TOP : screencolours::QUIET_BUTTON_BOTTOM);
    const double sink = pressed ? 2 : 0;
    // The shadow shows 3 units below the raised face. A pressed face moves down 2 units and drops
    // the shadow, so it seems to lie flat.
    if (!pressed)
        graphics.fill(Path().roundRect(x, y + 3, width, height, r), Paint::solid(palette::SHADOW, 0.45));
    graphics.fillAndStroke(Path().roundRect(x, y + sink, width, height, r),
        Paint::linear(0, y, 0, y + height, { { 0, top }, { 1, bottom } }),
        Stroke::solid(2, primary ? palette::FLOODLIGHT_WARM : palette::PANEL_EDGE, pressed ? 0.6 : 0.95));
    // The gloss is inset by half the corner radius at each side and is a pill itself, its radius
    // being half its height. On a 230 by 48 face it starts 12 units in, is 206 wide and about 18
    // high.
    graphics.fill(Path().roundRect(x + r * 0.5, y + sink + 3, width - r, height * 0.38, height * 0.19),
        Paint::solid(palette::FLOODLIGHT_WHITE, pressed ? 0.08 : 0.22));
}

void drawCricketBall(platform::Graphics& graphics, double cx, double cy, double r)
{
    // The gradient's centre is shifted up and to the left, which lights the ball from that side;
    // the white spot drawn last sits in the same quarter.
    graphics.fill(Path().circle(cx, cy, r),
        Paint::radial(
            cx - r * 0.35, cy - r * 0.35, r * 1.4, { { 0, 0xFF6A5E }, { 0.5, palette::BALL_RED }, { 1, 0x5A0A0E } }));
    // The seam, with its stitching.
    graphics.stroke(Path().moveTo(cx - r * 0.2, cy - r * 0.97).quadTo(cx + r * 0.35, cy, cx - r * 0.2, cy + r * 0.97),
        Stroke::solid(r * 0.1, 0xF5E6C8, 0.9));
    // Stitches across the seam, at points of its curve.
    for (int i = -3; i <= 3; ++i) {
        // t runs from -0.75 to 0.75, so the seam's two ends stay free of stitches. sx and sy are
        // the seam's quadratic curve written out for t from -1 to 1: at t = 0 the stitch is at cx
        // + 0.075r, the curve's furthest point to the right. If the seam's control points change,
        // these two formulas must change with them.
        const double t = i / 4.0;
        const double sx = cx - r * 0.2 + r * 0.55 * (1 - t * t) / 2;
        const double sy = cy + t * r * 0.97;
        graphics.line(sx - r * 0.1, sy, sx + r * 0.1, sy, Stroke::solid(r * 0.05, 0xF5E6C8, 0.8));
    }
    graphics.fillCircle(cx - r * 0.4, cy - r * 0.45, r * 0.18, palette::FLOODLIGHT_WHITE, 0.55);
}

// baseY is the ground line and the stumps rise from it. The outer stumps' edges reach 0.91 of
// halfWidth, while the bails reach the full halfWidth and so overhang a little.
void drawStumps(platform::Graphics& graphics, double cx, double baseY, double height, double halfWidth)
{
    const double stumpWidth = halfWidth * 0.32;
    for (int i = -1; i <= 1; ++i) {
        const double x = cx + i * halfWidth * 0.75 - stumpWidth / 2;
        graphics.fill(Path().roundRect(x, baseY - height, stumpWidth, height, stumpWidth / 2),
            Paint::linear(x, 0, x + stumpWidth, 0, { { 0, palette::BAT_WILLOW }, { 1, palette::PITCH_TURF_DARK } }));
    }
    // A bail is half a stump width thick and starts 0.4 of one above the stumps, so it overlaps
    // their tops slightly and no gap shows between them.
    const double bailY = baseY - height - stumpWidth * 0.4;
    graphics.fill(Path().roundRect(cx - halfWidth, bailY, halfWidth * 0.95, stumpWidth * 0.5, stumpWidth * 0.25),
        Paint::solid(palette::BAT_WILLOW));
    graphics.fill(Path().roundRect(cx + halfWidth * 0.05, bailY, halfWidth * 0.95, stumpWidth * 0.5, stumpWidth * 0.25),
        Paint::solid(palette::BAT_WILLOW));
}

// r is a scale, not a bound. The dome's control points lie 1.1r above the centre, but the curve
// itself peaks at 0.75r, and the brim reaches 1.15r to each side.
void drawLife(platform::Graphics& graphics, double cx, double cy, double r)
{
    // A batting helmet: the game's token for a life.
    graphics.fill(Path()
                      .moveTo(cx - r, cy + r * 0.3)
                      .cubicTo(cx - r, cy - r * 1.1, cx + r, cy - r * 1.1, cx + r, cy + r * 0.3)
                      .close(),
        Paint::linear(0, cy - r, 0, cy + r * 0.3, { { 0, 0x3F66C4 }, { 1, palette::HELMET } }));
    graphics.fill(
        Path().roundRect(cx - r * 1.15, cy + r * 0.15, r * 2.3, r * 0.32, r * 0.16), Paint::solid(palette::HELMET));
    for (int i = 0; i < 3; ++i) {
        const double y = cy + r * (0.55 + 0.2 * i);
        graphics.line(cx - r * 0.7, y, cx + r * 0.7, y, Stroke::solid(r * 0.1, palette::STEEL));
    }
    // The upright starts at 0.47r, exactly the lower edge of the brim (0.15r + 0.32r), and crosses
    // the three bars at 0.55r, 0.75r and 0.95r.
    graphics.line(cx, cy + r * 0.47, cx, cy + r * 1.0, Stroke::solid(r * 0.1, palette::STEEL));
    graphics.fillCircle(cx - r * 0.35, cy - r * 0.45, r * 0.2, palette::FLOODLIGHT_WHITE, 0.4);
}

void drawSpeaker(platform::Graphics& graphics, double cx, double cy, double size, bool on)
{
    // size is the full width of the picture. The speaker takes the part from -s to 0.1s, which
    // leaves the right side for the waves or the cross.
    const double s = size / 2;
    graphics.fill(Path()
                      .moveTo(cx - s, cy - s * 0.35)
                      .lineTo(cx - s * 0.45, cy - s * 0.35)
                      .lineTo(cx + s * 0.1, cy - s * 0.85)
                      .lineTo(cx + s * 0.1, cy + s * 0.85)
                      .lineTo(cx - s * 0.45, cy + s * 0.35)
                      .lineTo(cx - s, cy + s * 0.35)
                      .close(),
        Paint::solid(palette::TEXT));
    if (on) {
        for (int i = 1; i <= 2; ++i) {
            // A quadratic curve bulges only half as far as its control point, so the two waves
            // peak at about 0.49s and 0.69s to the right of cx.
            const double w = s * 0.35 * i;
            graphics.stroke(
                Path().moveTo(cx + s * 0.3, cy - w).quadTo(cx + s * 0.3 + w * 1.1, cy, cx + s * 0.3, cy + w),
                Stroke::solid(s * 0.16, palette::HUD_GREEN));
        }
    } else {
        const Stroke cross = Stroke::solid(s * 0.18, palette::ACCENT_HOT);
        graphics.line(cx + s * 0.35, cy - s * 0.4, cx + s * 1.0, cy + s * 0.4, cross);
        graphics.line(cx + s * 0.35, cy + s * 0.4, cx + s * 1.0, cy - s * 0.4, cross);
    }
}

// The tip reaches 0.8r to the right but the back edge only 0.45r to the left. That puts the
// triangle's centre of area within about 0.03r of cx, where equal reaches would make it look
// shifted to the left.
void drawPlaySign(platform::Graphics& graphics, double cx, double cy, double r, std::uint32_t color)
{
    graphics.fill(Path()
                      .moveTo(cx - r * 0.45, cy - r * 0.75)
                      .lineTo(cx + r * 0.8, cy)
                      .lineTo(cx - r * 0.45, cy + r * 0.75)
                      .close(),
        Paint::solid(color));
}

// (x, y) is the top of the handle, and the bat extends from there along the angle: 0 points right
// and, since y grows downwards, 90 points down. At length 46 and 80 degrees the toe is about 8
// units right and 45 below.
void drawBat(platform::Graphics& graphics, double x, double y, double length, double angleDegrees)
{
    const double a = angleDegrees * std::numbers::pi / 180;
    const double ux = std::cos(a);
    const double uy = std::sin(a);
    // (nx, ny) is the bat's direction turned by a quarter, so a point is given as a distance along
    // the bat and a distance across it.
    const double nx = -uy;
    const double ny = ux;
    const double handle = length * 0.3;
    const double blade = length - handle;
    const double w = length * 0.09;
    // Turns such a pair into drawing coordinates and adds it to the path. The first point of each
    // path must be a moveTo, hence the flag.
    const auto at = [&](double along, double across, Path& path, bool first) {
        const double px = x + ux * along + nx * across;
        const double py = y + uy * along + ny * across;
        if (first)
            path.moveTo(px, py);
        else
            path.lineTo(px, py);
    };
    Path grip;
    at(0, -w * 0.3, grip, true);
    at(handle, -w * 0.3, grip, false);
    at(handle, w * 0.3, grip, false);
    at(0, w * 0.3, grip, false);
    grip.close();
    graphics.fill(std::move(grip), Paint::solid(palette::BAT_GRIP));
    Path bladePath;
    at(handle, -w, bladePath, true);
    at(handle + blade, -w, bladePath, false);
    at(handle + blade, w, bladePath, false);
    at(handle, w, bladePath, false);
    bladePath.close();
    graphics.fillAndStroke(
        std::move(bladePath), Paint::solid(palette::BAT_WILLOW), Stroke::solid(1, palette::PITCH_TURF_DARK));
}

void drawShotButtonIcon(platform::Graphics& graphics, double cx, double cy, double r, bool left)
{
    graphics.fill(Path().circle(cx, cy, r),
        Paint::radial(cx - r * 0.3, cy - r * 0.4, r * 1.3, { { 0, 0x3A5A9A }, { 1, 0x0C1630 } }));
    graphics.stroke(Path().circle(cx, cy, r), Stroke::solid(r * 0.12, palette::PANEL_EDGE));
    // Mirrors the x offsets only, so one arrow serves both directions: with r = 15 the tip is 6.75
    // units left of cx for the left button and 6.75 right for the other.
    const double s = left ? -1 : 1;
    graphics.fill(Path()
                      .moveTo(cx + s * r * 0.45, cy)
                      .lineTo(cx - s * r * 0.2, cy - r * 0.5)
                      .lineTo(cx - s * r * 0.2, cy - r * 0.22)
                      .lineTo(cx + s * r * 0.12, cy)
                      .lineTo(cx - s * r * 0.2, cy + r * 0.22)
                      .lineTo(cx - s * r * 0.2, cy + r * 0.5)
                      .close(),
        Paint::solid(palette::ACCENT));
}

namespace {

// Where drawPressPoint puts the press point and the ball at the bat, from its centre.
constexpr double PRESS_POINT_X = 22;
constexpr double PRESS_POINT_Y = -6;
constexpr double AT_THE_BAT_X = 2;
constexpr double AT_THE_BAT_Y = 36;

// The pitch running away from the viewer to the machine, in perspective.
void drawPitchStrip(platform::Graphics& graphics, double cx, double cy)
{
    // The strip is 36 units wide at the far end and 124 at the near end. At the white line, 20
    // below the centre, it is about 92 wide, so the 80 unit line stays within its edges.
    graphics.fill(Path()
                      .moveTo(cx - 18, cy - 72)
                      .lineTo(cx + 18, cy - 72)
                      .lineTo(cx + 62, cy + 72)
                      .lineTo(cx - 62, cy + 72)
                      .close(),
        Paint::linear(0, cy - 72, 0, cy + 72, { { 0, 0x7A6A44 }, { 1, 0xC8B078 } }));
    graphics.line(cx - 40, cy + 20, cx + 40, cy + 20, Stroke::solid(1.5, palette::FLOODLIGHT_WHITE, 0.7));
}

// A ball's way down the pitch: small and far off at the top, growing as it comes.
void drawApproach(platform::Graphics& graphics, double x0, double y0, double x1, double y1, double r0, double r1)
{
    // t takes 0, 0.25, 0.5 and 0.75; the place at t = 1 is left for the full ball drawn after the
    // loop. From radius 2 to 7 the ghosts measure 2, 3.25, 4.5 and 5.75, each more solid than the
    // one before.
    for (int i = 0; i < 4; ++i) {
        const double t = i / 4.0;
        graphics.fillCircle(
            x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r0 + (r1 - r0) * t, palette::BALL_RED, 0.25 + 0.12 * i);
    }
    drawCricketBall(graphics, x1, y1, r1);
}

} // namespace

void drawLineRule(platform::Graphics& graphics, double cx, double cy)
{
    // The strip goes first because it would cover the stumps and balls.
    drawPitchStrip(graphics, cx, cy);
    drawStumps(graphics, cx, cy + 48, 34, 11);
    // At the stumps: the left button. Wide of them on the right: the right button.
    drawApproach(graphics, cx - 2, cy - 66, cx, cy + 8, 2, 7);
    drawApproach(graphics, cx + 4, cy - 66, cx + 40, cy + 8, 2, 7);
    graphics.stroke(Path().moveTo(cx - 8, cy + 10).quadTo(cx - 40, cy + 18, cx - 56, cy + 34),
        Stroke::solid(2, palette::ACCENT, 0.9));
    graphics.stroke(Path().moveTo(cx + 46, cy + 14).quadTo(cx + 58, cy + 22, cx + 64, cy + 34),
        Stroke::solid(2, palette::ACCENT, 0.9));
    // With their rims the two buttons reach about 82 units left and 86 right of the centre, so
    // they set the picture's width. Moving them outwards soon breaks the 95 units that the header
    // promises.
    drawShotButtonIcon(graphics, cx - 66, cy + 48, 15, true);
    drawShotButtonIcon(graphics, cx + 70, cy + 48, 15, false);
}

void drawPressPoint(platform::Graphics& graphics, double cx, double cy)
{
    // Shifted 20 units right to make room for the batsman; the balls' positions below are still
    // counted from cx.
    drawPitchStrip(graphics, cx + 20, cy);
    // The batsman from behind, on the left of the pitch, his bat grounded.
    const double bx = cx - 50;
    graphics.fill(Path().roundRect(bx - 16, cy + 24, 12, 42, 5), Paint::solid(palette::KIT_WHITE));
    graphics.fill(Path().roundRect(bx + 2, cy + 24, 12, 42, 5), Paint::solid(palette::KIT_WHITE));
    graphics.fill(Path().roundRect(bx - 17, cy - 40, 32, 68, 10), Paint::solid(palette::KIT_WHITE));
    graphics.fill(Path().circle(bx, cy - 52, 12), Paint::solid(palette::HELMET));
    graphics.line(bx + 14, cy - 32, bx + 24, cy - 6, Stroke::solid(6, palette::SKIN));
    graphics.line(bx + 24, cy - 6, bx + 20, cy + 26, Stroke::solid(5, palette::SKIN));
    // The handle starts at the end of the forearm drawn just before, and the toe comes down about
    // 3 units below the bottom of the pads.
    drawBat(graphics, bx + 20, cy + 24, 46, 80);
    // The press point, level with his elbows, and the ball at the bat, when it is too late.
    graphics.line(bx + 20, cy + PRESS_POINT_Y, cx + 88, cy + PRESS_POINT_Y, Stroke::solid(1.5, palette::ACCENT, 0.8));
    drawApproach(graphics, cx + 32, cy - 68, cx + PRESS_POINT_X, cy + PRESS_POINT_Y, 2, 7);
    drawGlow(graphics, cx + PRESS_POINT_X, cy + PRESS_POINT_Y, 18, palette::ACCENT, 0.55);
    // drawApproach has already put a ball here, but the glow was painted over it, so it is drawn
    // again on top.
    drawCricketBall(graphics, cx + PRESS_POINT_X, cy + PRESS_POINT_Y, 7);
    graphics.fillCircle(cx + AT_THE_BAT_X, cy + AT_THE_BAT_Y, 8, palette::BALL_RED, 0.45);
    graphics.stroke(Path().circle(cx + AT_THE_BAT_X, cy + AT_THE_BAT_Y, 8), Stroke::solid(1.5, palette::ACCENT_HOT));
}

// Shares the offset constants with drawPressPoint, so each caption follows its mark when a
// constant changes. That holds only if both calls get the same centre in the same coordinates.
void addPressPointLabels(platform::DisplayObjectContainer& parent, double cx, double cy)
{
    addText(parent, "PRESS", cx + PRESS_POINT_X + 12, cy + PRESS_POINT_Y - 22, 60, 18,
        TextStyle { 11, palette::ACCENT, true, platform::TextAlign::left });
    addText(parent, "TOO LATE", cx + AT_THE_BAT_X + 12, cy + AT_THE_BAT_Y - 9, 70, 18,
        TextStyle { 11, palette::ACCENT_HOT, true, platform::TextAlign::left });
}

void drawTimingBar(platform::Graphics& graphics, double cx, double cy, double width, double height)
{
    // Miss, edge, 2, 3, 4, 6, 4, 3, 2, edge, miss: hotter towards the perfect middle.
    constexpr std::uint32_t colours[6]
        = { 0x3C4456, 0x7A8296, palette::PACE_SLOW, 0xB8E030, palette::PACE_MEDIUM, palette::ACCENT_HOT };
    // At width 220 a slot is 20 units, of which 18 are coloured and 2 are gap.
    const double slot = width / 11;
    const double x0 = cx - width / 2;
    for (int i = 0; i < 11; ++i) {
        // Counts the distance from the middle slot: slots 0 and 10 give 0, slot 5 gives 5. The
        // result always indexes the six colours, so the slot count, the middle and the table have
        // to change together.
        const int heat = 5 - std::abs(i - 5);
        graphics.fill(Path().roundRect(x0 + i * slot + 1, cy - height / 2, slot - 2, height, 2),
            Paint::solid(colours[heat], 0.95));
    }
    graphics.stroke(Path().roundRect(x0 - 2, cy - height / 2 - 2, width + 4, height + 4, 4),
        Stroke::solid(1.5, palette::TEXT, 0.7));
}

// fraction is expected to lie between 0 and 1 and is not clamped here; above 1 the needle would
// run past the last tick.
void drawPaceGauge(platform::Graphics& graphics, double cx, double cy, double r, double fraction, std::uint32_t color)
{
    graphics.fill(
        Path().circle(cx, cy, r), Paint::radial(cx, cy - r * 0.3, r * 1.2, { { 0, 0x24324F }, { 1, palette::PANEL } }));
    graphics.stroke(Path().circle(cx, cy, r), Stroke::solid(r * 0.06, palette::STEEL));
    // The dial runs from lower left, over the top, to lower right.
    constexpr double start = 0.75 * std::numbers::pi;
    // The dial covers 270 degrees from 135, which is lower left because y grows downwards. A
    // fraction of 0.5 puts the needle at 270 degrees, straight up.
    constexpr double sweep = 1.5 * std::numbers::pi;
    for (int i = 0; i <= 10; ++i) {
        const double a = start + sweep * i / 10;
        // The small tolerance keeps a tick lit when rounding leaves the product just under a whole
        // number. At 0.5 ticks 0 to 5 are lit, and at 0 the first one still is.
        const bool lit = i <= fraction * 10 + 1e-9;
        graphics.line(cx + std::cos(a) * r * 0.72, cy + std::sin(a) * r * 0.72, cx + std::cos(a) * r * 0.88,
            cy + std::sin(a) * r * 0.88, Stroke::solid(r * 0.07, lit ? color : palette::STEEL_DARK));
    }
    const double needle = start + sweep * fraction;
    graphics.line(cx, cy, cx + std::cos(needle) * r * 0.68, cy + std::sin(needle) * r * 0.68,
        Stroke::solid(r * 0.08, palette::TEXT));
    graphics.fillCircle(cx, cy, r * 0.12, color);
}

// The size is fixed: the core has radius 32 and the glow reaches 70, so a caller must leave 70
// units clear on each side.
void drawSuperBall(platform::Graphics& g, double cx, double cy)
{
    drawGlow(g, cx, cy, 70, screencolours::SUPER_BALL_GLOW, 0.6);
    g.fill(platform::Path().circle(cx, cy, 32),
        platform::Paint::radial(cx - 10, cy - 10, 44,
            { { 0, palette::FLOODLIGHT_WHITE }, { 0.4, screencolours::SUPER_BALL_GLOW },
                { 1, screencolours::SUPER_BALL } }));
    g.stroke(platform::Path()
                 .moveTo(cx - 20, cy - 40)
                 .lineTo(cx - 8, cy - 18)
                 .lineTo(cx - 16, cy - 14)
                 .lineTo(cx - 2, cy + 6),
        platform::Stroke::solid(3, palette::FLOODLIGHT_WHITE, 0.9));
}

} // namespace zorvath::art
