#include "art/scene/machine/VaridovuzeBulge.h"

#include "art/scene/machine/Drawing.h"
#include "art/scene/machine/MachineColours.h"

#include <cmath>

namespace zorvath::art {

using platform::Paint;
using platform::Path;
using platform::Stroke;

VaridovuzeBulge::VaridovuzeBulge()
    : TimelineClip(FRAME_COUNT)
    , shape_(make<platform::Shape>())
{
    addChild(shape_);
}

void VaridovuzeBulge::poseFrame(int frame)
{
    using namespace machinecolours;
    const double t = static_cast<double>(frame - 1) / (FRAME_COUNT - 1);
    // Swells with an ease-out, then throbs faster towards the release.
    const double swell = 1 - (1 - t) * (1 - t);
    const double throb = std::sin(t * t * 14 * M_PI) * 0.06 * t;
    const double rx = 30 + 24 * swell * (1 + throb);
    const double ry = 26 + 20 * swell * (1 + throb);
    const double cy = -12 - 6 * swell;
    auto& g = shape_.graphics();
    g.clear();
    g.fillAndStroke(Path().ellipse(0, cy, rx, ry),
        Paint::radial(-rx * 0.3, cy - ry * 0.4, rx * 1.4, { { 0, 0x8A5A6E }, { 0.55, BULGE_SKIN }, { 1, 0x1A0E14 } }),
        Stroke::solid(1, 0x120A0E));
    // A hot rim of strained skin; a stroke, not a wide glow, as every frame is pre-rendered.
    g.stroke(Path().ellipse(0, cy, rx - 1.5, ry - 1.5), Stroke::solid(2.5, BULGE_VEIN, 0.3 * swell));
    // Veins that brighten as the pressure rises.
    for (int i = 0; i < 7; ++i) {
        const double a = M_PI + (i + 0.5) * M_PI / 7;
        const double x0 = 0.55 * rx * std::cos(a);
        const double y0 = cy + 0.55 * ry * std::sin(a);
        const double x1 = 0.97 * rx * std::cos(a + 0.12);
        const double y1 = cy + 0.97 * ry * std::sin(a + 0.12);
        g.stroke(Path().moveTo(x0, y0).quadTo((x0 + x1) / 2 + 3, (y0 + y1) / 2, x1, y1),
            Stroke::solid(1.3, BULGE_VEIN, 0.25 + 0.7 * swell));
    }
}

} // namespace zorvath::art
