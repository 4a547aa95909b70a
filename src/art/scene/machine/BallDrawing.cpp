#include "art/scene/machine/BallDrawing.h"

#include "art/scene/machine/Drawing.h"

namespace zorvath::art::balldrawing {

using platform::Path;
using platform::Stroke;

void body(platform::Graphics& g, std::uint32_t light, std::uint32_t mid, std::uint32_t dark)
{
    g.fill(Path().circle(0, 0, RADIUS),
        drawing::litSphere(0, 0, RADIUS, -18, -20, { { 0, light }, { 0.45, mid }, { 1, dark } }));
}

void seam(platform::Graphics& g, double bend, std::uint32_t rgb, double alpha)
{
    // Two arcs bowed the same way across the ball, as a seam seen a little from the side; their
    // ends and stitches stay inside the outline.
    constexpr double END_X = -28;
    constexpr double END_Y = 34;
    for (const double offset : { -5.0, 5.0 }) {
        g.stroke(Path().moveTo(END_X + offset, -END_Y).quadTo(bend + offset, 0, END_X + offset, END_Y),
            Stroke::solid(2.5, rgb, alpha));
    }
    for (int i = -3; i <= 3; ++i) {
        const double y = i * 10.0;
        const double t = (y + END_Y) / (2 * END_Y);
        const double x = END_X + (bend - END_X) * 2 * t * (1 - t);
        g.line(x - 10, y - 2, x - 6, y + 2, Stroke::solid(2, rgb, alpha * 0.8));
        g.line(x + 6, y - 2, x + 10, y + 2, Stroke::solid(2, rgb, alpha * 0.8));
    }
}

void highlight(platform::Graphics& g, double alpha)
{
    g.fill(Path().ellipse(-17, -20, 14, 10),
        platform::Paint::radial(-17, -20, 14, { { 0, 0xFFFFFF, alpha }, { 1, 0xFFFFFF, 0 } }));
}

} // namespace zorvath::art::balldrawing
