/*
 * Paints the wind-up as an arc of segments on one shape, cleared and redrawn from the frame
 * number. Progress becomes a count of lit segments, fraction included, which sets both the
 * segments' opacity and the needle's place. One helper shapes segments and needle alike.
 */
#include "art/scene/machine/VaridovuzeMeter.h"

#include "art/GameLayoutValues.h"
#include "art/Palette.h"
#include "art/scene/machine/Drawing.h"

#include <algorithm>
#include <cmath>

namespace zorvath::art {

using platform::Paint;
using platform::Path;

namespace {

constexpr double INNER_RADIUS = 47;
constexpr double OUTER_RADIUS = 54;
// The crown's span, in degrees either side of straight up.
constexpr double HALF_SPAN = 105;

// Angles are in degrees clockwise from straight up, hence the 90 taken off before the cosine and
// sine.
Path segment(double cx, double cy, double from, double to, double inner, double outer)
{
    auto at = [&](double degrees, double r) {
        const double a = (degrees - 90) * M_PI / 180;
        return drawing::Point { cx + r * std::cos(a), cy + r * std::sin(a) };
    };
    const auto a = at(from, inner);
    const auto b = at(from, outer);
    const auto c = at(to, outer);
    const auto d = at(to, inner);
    // One quadratic curve stands in for each arc, which holds only for short spans: over a
    // segment's 15.1 degrees its middle lies at about 0.998 of the radius.
    const auto m1 = at((from + to) / 2, outer * 1.004);
    const auto m2 = at((from + to) / 2, inner * 1.004);
    return Path()
        .moveTo(a.first, a.second)
        .lineTo(b.first, b.second)
        .quadTo(m1.first, m1.second, c.first, c.second)
        .lineTo(d.first, d.second)
        .quadTo(m2.first, m2.second, a.first, a.second)
        .close();
}

} // namespace

VaridovuzeMeter::VaridovuzeMeter()
    : TimelineClip(FRAME_COUNT)
    , shape_(make<platform::Shape>())
{
    addChild(shape_);
}

void VaridovuzeMeter::poseFrame(int frame)
{
    // The crown centres on the face, whatever the layout makes of it.
    const double cx = layout::VARIDOVUZE_BODY.x + layout::VARIDOVUZE_FACE.x * layout::VARIDOVUZE_BODY.scaleX;
    const double cy = layout::VARIDOVUZE_BODY.y + layout::VARIDOVUZE_FACE.y * layout::VARIDOVUZE_BODY.scaleY;
    const double progress = static_cast<double>(frame - 1) / (FRAME_COUNT - 1);
    const double lit = progress * SEGMENTS;
    const double step = 2 * HALF_SPAN / SEGMENTS;
    auto& g = shape_.graphics();
    g.clear();
    // The last segments pulse as the release nears.
    const bool finale = frame > FRAME_COUNT - 4;
    if (finale)
        drawing::glow(g, cx, cy, OUTER_RADIUS + 12, 0xFFFFFF, 0.35);
    for (int i = 0; i < SEGMENTS; ++i) {
        // Each step is 17.5 degrees, less 1.2 at either end for the gap: the first segment runs
        // from -103.8 to -88.7.
        const double from = -HALF_SPAN + i * step + 1.2;
        const double to = from + step - 2.4;
        // On frame 22 `lit` is 6.3, so segments 0 to 5 are full, segment 6 gets 0.3 and an alpha
        // of 0.454, and the rest stay at 0.22.
        const double fill = std::clamp(lit - i, 0.0, 1.0);
        const double alpha = finale ? 1.0 : 0.22 + 0.78 * fill;
        g.fill(segment(cx, cy, from, to, INNER_RADIUS, OUTER_RADIUS), Paint::solid(palette::TEXT, alpha));
    }
    // The needle tip: a bright tick at the filling edge.
    const double tip = -HALF_SPAN + std::min(lit, static_cast<double>(SEGMENTS)) * step;
    g.fill(segment(cx, cy, tip - 1.2, tip + 1.2, INNER_RADIUS - 3, OUTER_RADIUS + 3), Paint::solid(palette::TEXT));
}

} // namespace zorvath::art
