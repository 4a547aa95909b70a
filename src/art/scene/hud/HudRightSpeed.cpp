/*
 * Builds the pace gauge once, laid out leftwards from x = 0. The panel, trough and caption are
 * fixed, while the bar is its own shape, drawn from its origin and then moved into place, so
 * scaling it leaves its left end where it is.
 */
#include "art/scene/hud/HudRightSpeed.h"

#include "art/Palette.h"
#include "art/scene/SceneText.h"

namespace zorvath::art {

HudRightSpeed::HudRightSpeed()
{
    using platform::GradientStop;
    using platform::Paint;
    using platform::Path;
    using platform::Stroke;
    constexpr double right = -PAUSE_ROOM;
    constexpr double left = right - WIDTH;
    // The panel spans -152 to -46, which leaves 7 units either side of a bar from -145 to -53.
    constexpr double barLeft = left + (WIDTH - BAR_LENGTH) / 2;
    constexpr double barTop = TOP + 16;
    constexpr double barHeight = 9;
    auto& g = panel_.graphics();
    g.fillAndStroke(Path().roundRect(left, TOP, WIDTH, HEIGHT, 7),
        Paint::linear(
            0, TOP, 0, TOP + HEIGHT, { GradientStop { 0, 0x1A2740, 0.92 }, GradientStop { 1, palette::PANEL, 0.86 } }),
        Stroke::solid(1.6, palette::PANEL_EDGE));
    g.fill(Path().roundRect(barLeft - 2, barTop - 2, BAR_LENGTH + 4, barHeight + 4, 3), Paint::solid(0x000000, 0.6));
    addChild(panel_);
    addText(*this, "SPEED", { 7, palette::TEXT_DIM, true, platform::TextAlign::left }, barLeft - 2, TOP + 8, 60);

    // Segments with gaps and a gloss band: a flat tint keeps both, since both are transparency.
    auto& b = bar_.graphics();
    constexpr int segments = 12;
    // BAR_LENGTH is a double, so this is about 7.67, not 7: about 6.07 of segment and a 1.6 gap.
    constexpr double pitch = BAR_LENGTH / segments;
    for (int i = 0; i < segments; ++i)
        b.fillRect(i * pitch, 0, pitch - 1.6, barHeight, palette::PACE_FAST, 0.55 + 0.45 * (i + 1) / segments);
    // Stops 1.6 short to end level with the last segment.
    b.fillRect(0, 1, BAR_LENGTH - 1.6, barHeight * 0.35, palette::PACE_FAST, 0.6);
    bar_.setX(barLeft);
    bar_.setY(barTop);
    bar_.setName("bar");
    addChild(bar_);
}

} // namespace zorvath::art
