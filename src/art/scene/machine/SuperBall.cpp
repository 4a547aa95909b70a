/*
 * Fills one shape with a radial gradient from a pale core to a dark violet rim, lays six white
 * bolts over it and ends with the shared highlight.
 */
#include "art/scene/machine/SuperBall.h"

#include "art/scene/machine/BallDrawing.h"
#include "art/scene/machine/Drawing.h"
#include "art/scene/machine/MachineColours.h"

#include "platform/Shape.h"

#include <cmath>

namespace zorvath::art {

SuperBall::SuperBall()
{
    using namespace machinecolours;
    auto& shape = make<platform::Shape>();
    auto& g = shape.graphics();
    g.fill(platform::Path().circle(0, 0, balldrawing::RADIUS),
        platform::Paint::radial(0, 0, balldrawing::RADIUS,
            { { 0, SUPER_CORE }, { 0.35, SUPER_MID }, { 0.85, SUPER_EDGE }, { 1, 0x2A0E7A } }));
    // Crackling arcs of energy inside the ball.
    for (int i = 0; i < 6; ++i) {
        // The bolts are 60 degrees apart, and the extra 0.3 radians keeps them off the axes.
        const double a = i * M_PI / 3 + 0.3;
        const double c = std::cos(a);
        const double s = std::sin(a);
        // Each point is a distance along (c, s) plus a sideways step along (-s, c): 6 one way at
        // 22, then 4 the other way at 30. The bolt ends at 43, short of the rim at 50.
        g.stroke(platform::Path()
                     .moveTo(8 * c, 8 * s)
                     .lineTo(22 * c - 6 * s, 22 * s + 6 * c)
                     .lineTo(30 * c + 4 * s, 30 * s - 4 * c)
                     .lineTo(43 * c, 43 * s),
            platform::Stroke::solid(3, 0xFFFFFF, 0.85));
    }
    balldrawing::highlight(g, 0.9);
    addChild(shape);
}

} // namespace zorvath::art
