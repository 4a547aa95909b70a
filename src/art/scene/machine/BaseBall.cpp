/*
 * Builds the baseball once, in the constructor, as a single shape: the shaded body first, then two
 * mirrored seams with their stitches, and the highlight last so that it lies over the red.
 */
#include "art/scene/machine/BaseBall.h"

#include "art/Palette.h"
#include "art/scene/machine/BallDrawing.h"
#include "art/scene/machine/MachineColours.h"

#include "platform/Shape.h"

namespace zorvath::art {

BaseBall::BaseBall()
{
    using namespace machinecolours;
    auto& shape = make<platform::Shape>();
    auto& g = shape.graphics();
    balldrawing::body(g, 0xFFFFFF, palette::BALL_WHITE, GOLF_SHADE);
    // The two seams curl in from opposite sides, with V stitches along each.
    for (const double side : { -1.0, 1.0 }) {
        const double x0 = side * 44;
        g.stroke(platform::Path().moveTo(x0, -24).quadTo(side * 16, 0, x0, 24),
            platform::Stroke::solid(2, BASEBALL_STITCH, 0.7));
        for (int i = 0; i < 6; ++i) {
            const double t = (i + 0.5) / 6;
            const double y = -24 + 48 * t;
            // The seam's own quadratic curve evaluated at t, so each V has its tip on the line.
            // For side 1 and i 0, t is 1/12, which gives y -20 and x about 39.7.
            const double x = x0 + (side * 16 - x0) * 2 * t * (1 - t);
            g.stroke(platform::Path().moveTo(x - side * 7, y - 4).lineTo(x, y).lineTo(x - side * 7, y + 4),
                platform::Stroke::solid(2.6, BASEBALL_STITCH));
        }
    }
    balldrawing::highlight(g, 0.8);
    addChild(shape);
}

} // namespace zorvath::art
