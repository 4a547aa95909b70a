/*
 * Builds the paths and glows that the stadium's parts are drawn with. The glow functions add fills
 * to the caller's graphics and never clear it, so repeated calls layer up. Paths and extents are
 * in native art units, and placeAtNativeOrigin later shifts such art so that the native centre
 * falls on its parent's origin.
 */
#include "art/scene/stadium/StadiumDrawing.h"

#include "art/scene/stadium/StadiumGeometry.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zorvath::art::stadium {

namespace {

platform::Paint glowPaint(double cx, double cy, double r, std::uint32_t rgb, double alpha)
{
    // The middle stops lie below a straight fade (0.45 at 0.35 of the radius, 0.12 at 0.7), which
    // gives a bright core with a long faint skirt.
    return platform::Paint::radial(
        cx, cy, r, { { 0, rgb, alpha }, { 0.35, rgb, alpha * 0.45 }, { 0.7, rgb, alpha * 0.12 }, { 1, rgb, 0 } });
}

} // namespace

void fillGlow(platform::Graphics& graphics, double cx, double cy, double r, std::uint32_t rgb, double alpha)
{
    graphics.fill(platform::Path().circle(cx, cy, r), glowPaint(cx, cy, r, rgb, alpha));
}

void fillGlowWithin(platform::Graphics& graphics, const platform::Rect& box, double cx, double cy, double r,
    std::uint32_t rgb, double alpha)
{
    const double left = std::max(box.x, cx - r);
    const double top = std::max(box.y, cy - r);
    const double right = std::min(box.right(), cx + r);
    const double bottom = std::min(box.bottom(), cy + r);
    if (right <= left || bottom <= top)
        return;
    // Only the filled rectangle is cut; the gradient keeps its own centre and full radius, so a
    // glow crossing the box edge is cropped, not squeezed.
    graphics.fill(platform::Path().rect(left, top, right - left, bottom - top), glowPaint(cx, cy, r, rgb, alpha));
}

platform::Rect artExtent()
{
    return platform::Rect { ART_LEFT, ART_TOP, ART_RIGHT - ART_LEFT, ART_BOTTOM - ART_TOP };
}

platform::Rect overlayExtent()
{
    return platform::Rect { ART_LEFT, -40, ART_RIGHT - ART_LEFT, 490 };
}

void addEllipticGlow(
    platform::Graphics& graphics, double cx, double cy, double rx, double ry, std::uint32_t rgb, double alpha)
{
    // A radial gradient is round; an ellipse of it is built from nested rings of decreasing size,
    // each adding just enough that the layers compose to alpha (1 - r)^3 at every ring's edge
    // (r the distance out, 0 to 1). Fine steps, so no ring shows.
    constexpr int rings = 32;
    const auto profile = [alpha](double r) { return alpha * (1 - r) * (1 - r) * (1 - r); };
    for (int i = rings; i >= 1; --i) {
        const double outer = static_cast<double>(i) / rings;
        const double inner = static_cast<double>(i - 1) / rings;
        // Solves for the opacity that lifts the coverage from the outer edge's value to the inner
        // edge's. At alpha 0.8 the last ring goes from about 0.727 to 0.8, so it needs 1 - 0.2 /
        // 0.273, or about 0.27. The divisor stays above zero even at alpha 1, because `outer` is
        // never less than 1/32.
        const double ringAlpha = 1 - (1 - profile(inner)) / (1 - profile(outer));
        graphics.fill(platform::Path().ellipse(cx, cy, rx * outer, ry * outer), platform::Paint::solid(rgb, ringAlpha));
    }
}

platform::Path standBand(double topY0, double bottomY0)
{
    constexpr double step = 24;
    platform::Path path;
    path.moveTo(ART_LEFT, standY(ART_LEFT, topY0));
    for (double x = ART_LEFT + step; x < ART_RIGHT; x += step)
        path.lineTo(x, standY(x, topY0));
    // The exact right end is added by hand, as the steps of 24 need not land on it. The lower edge
    // then runs back right to left, so the outline does not cross itself.
    path.lineTo(ART_RIGHT, standY(ART_RIGHT, topY0));
    path.lineTo(ART_RIGHT, standY(ART_RIGHT, bottomY0));
    for (double x = ART_RIGHT - step; x > ART_LEFT; x -= step)
        path.lineTo(x, standY(x, bottomY0));
    path.lineTo(ART_LEFT, standY(ART_LEFT, bottomY0));
    return path.close();
}

platform::Path polygon(std::initializer_list<double> coordinates)
{
    if (coordinates.size() < 6 || coordinates.size() % 2 != 0)
        throw std::invalid_argument("a polygon needs three or more points");
    platform::Path path;
    const double* v = coordinates.begin();
    path.moveTo(v[0], v[1]);
    for (std::size_t i = 2; i < coordinates.size(); i += 2)
        path.lineTo(v[i], v[i + 1]);
    return path.close();
}

void placeAtNativeOrigin(platform::DisplayObject& art)
{
    art.setX(-NATIVE_CENTRE_X);
    art.setY(-NATIVE_CENTRE_Y);
}

} // namespace zorvath::art::stadium
