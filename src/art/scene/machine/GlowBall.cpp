/*
 * Paints two round gradients into one shape when the clip is built: a wide halo that fades to
 * nothing at the rim, then a smaller core over its middle.
 */
#include "art/scene/machine/GlowBall.h"

#include "art/Palette.h"
#include "art/scene/machine/BallDrawing.h"

#include "platform/Shape.h"

namespace zorvath::art {

using platform::GradientStop;
using platform::Paint;
using platform::Path;

GlowBall::GlowBall()
{
    auto& shape = make<platform::Shape>();
    auto& g = shape.graphics();
    constexpr double R = balldrawing::RADIUS;
    // The light it gives off fills the path's size; the ball itself is the bright middle.
    g.fill(Path().circle(0, 0, R),
        Paint::radial(0, 0, R,
            { GradientStop { 0, palette::FLOODLIGHT_WARM, 0.95 }, GradientStop { 0.55, palette::FLOODLIGHT_WARM, 0.6 },
                GradientStop { 1, palette::FLOODLIGHT_WARM, 0 } }));
    // The core has radius 27.5 and its gradient is centred at (-6, -7), which moves the whitest
    // spot up and to the left.
    g.fill(Path().circle(0, 0, R * 0.55),
        Paint::radial(-R * 0.12, -R * 0.14, R * 0.6,
            { GradientStop { 0, 0xFFFFFF }, GradientStop { 0.7, palette::FLOODLIGHT_WHITE },
                GradientStop { 1, palette::FLOODLIGHT_WARM } }));
    addChild(shape);
}

} // namespace zorvath::art
