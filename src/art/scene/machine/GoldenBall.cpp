/*
 * Layers the shared ball helpers in gold tones and then a white sparkle into one shape, each step
 * painting over the one before.
 */
#include "art/scene/machine/GoldenBall.h"

#include "art/Palette.h"
#include "art/scene/machine/BallDrawing.h"
#include "art/scene/machine/MachineColours.h"

#include "platform/Shape.h"

namespace zorvath::art {

GoldenBall::GoldenBall()
{
    auto& shape = make<platform::Shape>();
    auto& g = shape.graphics();
    balldrawing::body(g, machinecolours::GOLD_LIGHT, palette::BALL_GOLD, machinecolours::GOLD_DEEP);
    balldrawing::seam(g, 8, 0xFFFFFF, 0.75);
    // The star that follows is centred on (-17, -20). Its farthest tip, (-17, -36), is about 40
    // from the middle, so it stays inside the disc of radius 50.
    balldrawing::highlight(g, 1);
    // A four-pointed sparkle on the lit side.
    g.fill(platform::Path()
               .moveTo(-17, -36)
               .lineTo(-14, -23)
               .lineTo(-2, -20)
               .lineTo(-14, -17)
               .lineTo(-17, -4)
               .lineTo(-20, -17)
               .lineTo(-32, -20)
               .lineTo(-20, -23)
               .close(),
        platform::Paint::solid(0xFFFFFF, 0.95));
    addChild(shape);
}

} // namespace zorvath::art
