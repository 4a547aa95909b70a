/*
 * Draws the whole TV once, in the constructor, into a single Shape. The order of the calls is the
 * stacking order: spill light, gantry, housing, rim, glass and then lamps, each covering what came
 * before. All positions derive from the screen's centre and half sizes, so the parts stay together
 * if those anchors change.
 */
#include "art/scene/tv/TvHousing.h"

#include "art/Palette.h"
#include "art/SceneAnchors.h"

namespace zorvath::art {

TvHousing::TvHousing()
{
    using platform::GradientStop;
    using platform::Paint;
    using platform::Path;
    using platform::Stroke;
    auto& g = graphics();
    const double cx = TV_SCREEN_RIGHT.x;
    const double cy = TV_SCREEN_RIGHT.y;
    const double hw = TV_SCREEN_HALF_WIDTH;
    const double hh = TV_SCREEN_HALF_HEIGHT;
    // Width of the casing around the screen; the bottom rail is 6 units deeper, 15 in all.
    const double frame = 9;

    // Light spill from the screen onto the roof and stands around it.
    g.fill(Path().ellipse(cx, cy, hw * 1.55, hh * 2.2),
        Paint::radial(cx, cy, hw * 1.55,
            { GradientStop { 0, palette::PANEL_EDGE, 0.22 }, GradientStop { 0.6, palette::PANEL_EDGE, 0.06 },
                GradientStop { 1, palette::PANEL_EDGE, 0 } }));

    // Gantry: two legs and cross bracing down into the stand.
    const double legTop = cy + hh + frame - 2;
    const double legBottom = cy + hh + 70;
    for (double side : { -1.0, 1.0 }) {
        const double x = cx + side * (hw - 14);
        g.fill(Path().rect(x - 3.5, legTop, 7, legBottom - legTop),
            Paint::linear(x - 3.5, 0, x + 3.5, 0,
                { GradientStop { 0, palette::STEEL_DARK }, GradientStop { 0.5, palette::STEEL },
                    GradientStop { 1, palette::STEEL_DARK } }));
    }
    const Stroke brace = Stroke::solid(1.6, palette::STEEL_DARK);
    // Crosses start 13, 29, 45 and 61 units below the screen, four in all, each 14 units high.
    for (double y = legTop + 6; y < legBottom - 8; y += 16) {
        g.line(cx - hw + 14, y, cx + hw - 14, y + 14, brace);
        g.line(cx + hw - 14, y, cx - hw + 14, y + 14, brace);
    }

    // The housing, lit from above by the floodlights.
    const double left = cx - hw - frame;
    // Top left corner of the casing; the roof lights below are also placed from top.
    const double top = cy - hh - frame;
    g.fillAndStroke(Path().roundRect(left, top, 2 * (hw + frame), 2 * (hh + frame) + 6, 4),
        Paint::linear(0, top, 0, cy + hh + frame + 6,
            { GradientStop { 0, palette::STEEL }, GradientStop { 0.18, palette::STEEL_DARK },
                GradientStop { 1, 0x141822 } }),
        Stroke::solid(1.2, 0x0A0D14));
    // Runs 3 units outside the glass, so the screen fill that follows leaves this rim showing.
    g.stroke(Path().roundRect(cx - hw - 3, cy - hh - 3, 2 * hw + 6, 2 * hh + 6, 2),
        Stroke::solid(1.4, palette::PANEL_EDGE, 0.8));
    // The screen itself: dark glass.
    g.fill(Path().rect(cx - hw, cy - hh, 2 * hw, 2 * hh),
        Paint::linear(0, cy - hh, 0, cy + hh, { GradientStop { 0, 0x0B1424 }, GradientStop { 1, 0x03060C } }));
    // Status lamps along the bottom rail and a row of lights on the roof.
    for (int i = 0; i < 6; ++i) {
        // Lamps sit 5 units apart, starting 8 in from the screen's left edge; the first four are
        // green and the last two hot.
        const double x = cx - hw + 8 + i * 5;
        g.fillCircle(x, cy + hh + frame - 1, 1.2, i < 4 ? palette::HUD_GREEN : palette::ACCENT_HOT);
    }
    for (int i = 0; i < 5; ++i) {
        // Spreads five lights evenly, from 6 units inside the left edge of the screen (i = 0) to 6
        // inside the right (i = 4).
        const double x = cx - hw + 6 + i * (2 * hw - 12) / 4;
        g.fill(Path().ellipse(x, top - 1, 9, 5),
            Paint::radial(x, top - 1, 9,
                { GradientStop { 0, palette::FLOODLIGHT_WHITE, 0.9 },
                    GradientStop { 1, palette::FLOODLIGHT_WARM, 0 } }));
        // The block's lower edge rests on the housing's top edge.
        g.fillRect(x - 3, top - 3, 6, 3, palette::FLOODLIGHT_WHITE);
    }
}

} // namespace zorvath::art
