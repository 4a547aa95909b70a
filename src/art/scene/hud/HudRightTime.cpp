#include "art/scene/hud/HudRightTime.h"

#include "art/Palette.h"
#include "art/scene/SceneText.h"

namespace zorvath::art {

HudRightTime::HudRightTime()
{
    using platform::GradientStop;
    using platform::Paint;
    using platform::Path;
    using platform::Stroke;
    // Its right edge where the pause button's is, as far in from the side as the left panels are.
    constexpr double left = -4 - WIDTH;
    constexpr double centre = left + WIDTH / 2;
    auto& g = panel_.graphics();
    g.fillAndStroke(Path().roundRect(left, TOP, WIDTH, HEIGHT, 7),
        Paint::linear(
            0, TOP, 0, TOP + HEIGHT, { GradientStop { 0, 0x3A1A08, 0.92 }, GradientStop { 1, palette::PANEL, 0.86 } }),
        Stroke::solid(1.6, palette::ACCENT));
    addChild(panel_);
    addText(*this, "SECS", { 7, palette::TEXT_DIM, true }, centre, TOP + 8, WIDTH - 4);
    time_ = &addText(*this, "60", { 18, palette::TEXT, true }, centre, TOP + 26, WIDTH - 2);
    time_->setName("time");
}

} // namespace zorvath::art
