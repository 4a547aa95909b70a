#include "art/screens/PauseButton.h"

#include "art/Palette.h"
#include "art/screens/ScreenColours.h"

#include "platform/Path.h"
#include "platform/Shape.h"

namespace zorvath::art {

PauseButton::PauseButton()
{
    // Within 40 x 40 units of the corner, so the speed bar and the bonus clock beside it stay clear.
    auto& shape = make<platform::Shape>();
    auto& g = shape.graphics();
    g.fill(platform::Path().roundRect(-38, 4, 34, 34, 9), platform::Paint::solid(palette::SHADOW, 0.35));
    g.fillAndStroke(platform::Path().roundRect(-38, 2, 34, 34, 9),
        platform::Paint::linear(
            0, 2, 0, 36, { { 0, screencolours::QUIET_BUTTON_TOP, 0.92 }, { 1, palette::PANEL, 0.92 } }),
        platform::Stroke::solid(1.5, palette::PANEL_EDGE, 0.9));
    g.fill(platform::Path().roundRect(-29, 10, 6, 18, 2), platform::Paint::solid(palette::TEXT));
    g.fill(platform::Path().roundRect(-19, 10, 6, 18, 2), platform::Paint::solid(palette::TEXT));
    addChild(shape);
}

} // namespace zorvath::art
