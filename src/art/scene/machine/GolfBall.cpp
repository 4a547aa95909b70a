/*
 * Draws a white ball into one shape, with four rings of grey dimples round a central one and the
 * highlight over them.
 */
#include "art/scene/machine/GolfBall.h"

#include "art/Palette.h"
#include "art/scene/machine/BallDrawing.h"
#include "art/scene/machine/MachineColours.h"

#include "platform/Shape.h"

#include <cmath>

namespace zorvath::art {

GolfBall::GolfBall()
{
    auto& shape = make<platform::Shape>();
    auto& g = shape.graphics();
    balldrawing::body(g, 0xFFFFFF, palette::BALL_WHITE, machinecolours::GOLF_SHADE);
    // Dimples in rings, flattened towards the rim as on a sphere.
    for (int ring = 0; ring < 4; ++ring) {
        const double r = 9 + ring * 11;
        // Radii 9, 20, 31 and 42 carry 6, 12, 18 and 24 dimples, which keeps the gap along each
        // ring between about 9 and 11.
        const int count = 6 + ring * 6;
        for (int i = 0; i < count; ++i) {
            // Odd rings turn by half a step, so ring 1, with dimples 30 degrees apart, starts at
            // 15 and does not line up with ring 0.
            const double a = (i + 0.5 * (ring % 2)) * 2 * M_PI / count;
            const double squash = 1 - r / 70;
            const double dimple = 4.2 * (1 - ring * 0.12);
            g.fill(platform::Path().ellipse(r * std::cos(a), r * std::sin(a), dimple, dimple * (0.6 + 0.4 * squash)),
                platform::Paint::solid(0x8A93A3, 0.35));
        }
    }
    g.fill(platform::Path().circle(0, 0, 4), platform::Paint::solid(0x8A93A3, 0.35));
    balldrawing::highlight(g, 0.9);
    addChild(shape);
}

} // namespace zorvath::art
