#include "art/scene/machine/Ball.h"

#include "art/Palette.h"
#include "art/scene/machine/BallDrawing.h"
#include "art/scene/machine/MachineColours.h"

#include "platform/Shape.h"

namespace zorvath::art {

Ball::Ball()
{
    // Never dimmed, so it also serves as the glowing ball of a blacked-out stadium: kept bright.
    auto& shape = make<platform::Shape>();
    auto& g = shape.graphics();
    balldrawing::body(g, 0xFF6A5A, palette::BALL_RED, machinecolours::BALL_DEEP_RED);
    balldrawing::seam(g, 8, machinecolours::BALL_SEAM, 0.9);
    balldrawing::highlight(g, 0.85);
    addChild(shape);
}

} // namespace zorvath::art
