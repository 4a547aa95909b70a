#include "art/scene/stadium/Background.h"

#include "art/Palette.h"
#include "art/scene/stadium/SeededNoise.h"
#include "art/scene/stadium/StadiumColours.h"
#include "art/scene/stadium/StadiumDrawing.h"
#include "art/scene/stadium/StadiumGeometry.h"

#include <cmath>
#include <vector>

namespace zorvath::art::stadium {

using platform::Paint;
using platform::Path;
using platform::Stroke;

namespace {

// A polygon cut to the drawn extent's sides (Sutherland-Hodgman against the two vertical edges), so
// the stripes fanning out toward the viewer keep the art's bounds.
Path clippedToArt(std::vector<NativePoint> points)
{
    auto clip = [](const std::vector<NativePoint>& in, double edge, bool keepRight) {
        std::vector<NativePoint> out;
        auto inside = [&](const NativePoint& p) { return keepRight ? p.x >= edge : p.x <= edge; };
        for (std::size_t i = 0; i < in.size(); ++i) {
            const NativePoint& a = in[i];
            const NativePoint& b = in[(i + 1) % in.size()];
            if (inside(a))
                out.push_back(a);
            if (inside(a) != inside(b)) {
                const double t = (edge - a.x) / (b.x - a.x);
                out.push_back(NativePoint { edge, a.y + (b.y - a.y) * t });
            }
        }
        return out;
    };
    points = clip(clip(points, ART_LEFT, true), ART_RIGHT, false);
    Path path;
    if (points.size() < 3)
        return path;
    path.moveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i)
        path.lineTo(points[i].x, points[i].y);
    return path.close();
}

} // namespace

Background::Background()
{
    drawSky();
    // The far towers stand behind the far stand's roof, the near ones in front of the side stands.
    drawTowers(farTowers_, { FAR_TOWER_LEFT, FAR_TOWER_RIGHT });
    drawStands();
    drawCrowd(ROOF_EDGE_Y + 2, UPPER_TIER_BOTTOM_Y, 11);
    drawCrowd(FASCIA_BOTTOM_Y + 1, LOWER_TIER_BOTTOM_Y, 23);
    drawTowers(nearTowers_, { NEAR_TOWER_LEFT, NEAR_TOWER_RIGHT });
    drawScreenGantries();
    drawBoundary();
    drawOutfield();
    drawPitchTurf();
    for (platform::Shape* layer : { &sky_, &farTowers_, &stands_, &crowd_, &nearTowers_, &field_, &turf_ })
        addChild(*layer);
}

void Background::drawSky()
{
    auto& g = sky_.graphics();
    // An opaque ground under everything: the seams between neighbouring bands never show through.
    g.fillRect(ART_LEFT, ART_TOP, ART_RIGHT - ART_LEFT, ART_BOTTOM - ART_TOP, palette::STAND_DARK);
    g.fill(Path().rect(ART_LEFT, ART_TOP, ART_RIGHT - ART_LEFT, ROOF_EDGE_Y - ART_TOP + 20),
        Paint::linear(0, ART_TOP, 0, ROOF_TOP_Y + 10,
            { { 0, palette::NIGHT_SKY_TOP }, { 0.7, 0x0A1226 }, { 1, palette::NIGHT_SKY_HORIZON } }));
    SeededNoise noise(7);
    Path stars;
    for (int i = 0; i < 140; ++i) {
        const double x = noise.between(ART_LEFT, ART_RIGHT);
        const double y = noise.between(ART_TOP, ROOF_TOP_Y - 4);
        stars.circle(x, y, noise.between(0.25, 0.6));
    }
    g.fill(std::move(stars), Paint::solid(palette::TEXT_DIM, 0.55));
    // The floodlights light up the haze over the bowl.
    for (const Tower& tower : TOWERS)
        fillGlowWithin(g, artExtent(), tower.x, tower.headY, tower.headWidth * 2.4, palette::FLOODLIGHT_WARM, 0.22);
    // The haze lit over the bowl: a band brightening toward the roof.
    g.fill(Path().rect(ART_LEFT, ROOF_TOP_Y - 110, ART_RIGHT - ART_LEFT, 130),
        Paint::linear(0, ROOF_TOP_Y - 110, 0, ROOF_TOP_Y + 20,
            { { 0, colours::HAZE, 0 }, { 0.7, colours::HAZE, 0.08 }, { 1, colours::HAZE, 0.14 } }));
}

void Background::drawTowers(platform::Shape& into, std::initializer_list<Tower> towers)
{
    auto& g = into.graphics();
    for (const Tower& t : towers) {
        const bool near = t.headWidth > 40;
        const double baseY = near ? standY(t.x, UPPER_TIER_BOTTOM_Y) : standY(t.x, ROOF_EDGE_Y);
        const double top = t.headY + t.headHeight / 2;
        const double spread = t.headWidth * 0.28;
        // A lattice mast narrowing toward the lamps.
        g.fill(
            polygon({ t.x - spread, baseY, t.x + spread, baseY, t.x + spread * 0.35, top, t.x - spread * 0.35, top }),
            Paint::linear(t.x - spread, 0, t.x + spread, 0,
                { { 0, palette::STEEL_DARK }, { 0.5, palette::STEEL }, { 1, palette::STEEL_DARK } }));
        Path lattice;
        const double rungs = near ? 9 : 4;
        for (int i = 0; i < rungs; ++i) {
            const double y0 = top + (baseY - top) * i / rungs;
            const double y1 = top + (baseY - top) * (i + 1) / rungs;
            const double w0 = spread * (0.35 + 0.65 * i / rungs);
            const double w1 = spread * (0.35 + 0.65 * (i + 1) / rungs);
            lattice.moveTo(t.x - w0, y0).lineTo(t.x + w1, y1).moveTo(t.x + w0, y0).lineTo(t.x - w1, y1);
        }
        g.stroke(std::move(lattice), Stroke::solid(near ? 0.9 : 0.5, palette::STAND_DARK, 0.9));
        // The lamp bank: a dark frame holding rows of blazing lamps.
        const double left = t.x - t.headWidth / 2;
        const double upper = t.headY - t.headHeight / 2;
        g.fill(Path().roundRect(left - 1.5, upper - 1.5, t.headWidth + 3, t.headHeight + 3, 1.5),
            Paint::solid(palette::STEEL_DARK));
        const int columns = near ? 8 : 6;
        const int rows = near ? 3 : 2;
        const double cellW = t.headWidth / columns;
        const double cellH = t.headHeight / rows;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const double cx = left + cellW * (c + 0.5);
                const double cy = upper + cellH * (r + 0.5);
                g.fill(Path().roundRect(cx - cellW * 0.4, cy - cellH * 0.38, cellW * 0.8, cellH * 0.76, cellW * 0.2),
                    Paint::radial(cx, cy, cellW * 0.55,
                        { { 0, 0xFFFFFF }, { 0.6, palette::FLOODLIGHT_WHITE }, { 1, palette::FLOODLIGHT_WARM } }));
            }
        }
        fillGlow(g, t.x, t.headY, t.headWidth * 1.1, palette::FLOODLIGHT_WHITE, 0.55);
    }
}

void Background::drawStands()
{
    auto& g = stands_.graphics();
    // Roof: a dark canopy with a lit front edge and a row of lamps beneath it.
    g.fill(standBand(ROOF_TOP_Y, ROOF_EDGE_Y),
        Paint::linear(0, ROOF_TOP_Y - 30, 0, ROOF_EDGE_Y, { { 0, colours::ROOF }, { 1, colours::ROOF_EDGE } }));
    g.fill(standBand(ROOF_EDGE_Y - 1.6, ROOF_EDGE_Y), Paint::solid(palette::STEEL, 0.9));
    Path lamps;
    for (double x = ART_LEFT; x < ART_RIGHT; x += 9)
        lamps.circle(x, standY(x, ROOF_EDGE_Y + 1.2), 0.7);
    g.fill(std::move(lamps), Paint::solid(palette::FLOODLIGHT_WHITE));
    // Tiers: lit from the front, darker at the back under the roof.
    g.fill(standBand(ROOF_EDGE_Y, UPPER_TIER_BOTTOM_Y),
        Paint::linear(0, ROOF_EDGE_Y, 0, UPPER_TIER_BOTTOM_Y,
            { { 0, palette::STAND_DARK }, { 0.55, palette::STAND_LIT }, { 1, 0x3A4868 } }));
    g.fill(standBand(UPPER_TIER_BOTTOM_Y, FASCIA_BOTTOM_Y), Paint::solid(colours::FASCIA));
    Path windows;
    for (double x = ART_LEFT + 3; x < ART_RIGHT; x += 7)
        windows.rect(x, standY(x, UPPER_TIER_BOTTOM_Y + 2.5), 4.2, 3);
    g.fill(std::move(windows), Paint::solid(colours::WINDOW_GLOW, 0.55));
    g.fill(standBand(FASCIA_BOTTOM_Y, LOWER_TIER_BOTTOM_Y),
        Paint::linear(0, FASCIA_BOTTOM_Y, 0, LOWER_TIER_BOTTOM_Y,
            { { 0, palette::STAND_DARK }, { 0.4, palette::STAND_LIT }, { 1, 0x46557A } }));
    // The lower tier's front, where the banner strip lies.
    g.fill(standBand(BANNER_TOP_Y, BANNER_BOTTOM_Y),
        Paint::linear(0, BANNER_TOP_Y, 0, BANNER_BOTTOM_Y, { { 0, 0x1A2134 }, { 1, colours::FASCIA } }));
    g.fill(standBand(BANNER_TOP_Y, BANNER_TOP_Y + 0.8), Paint::solid(palette::STEEL, 0.7));
}

void Background::drawCrowd(double topY0, double bottomY0, unsigned seed)
{
    // Rows of heads and shoulders in a few colours: a texture, not people.
    const std::uint32_t colourSet[] = { palette::CROWD_A, palette::CROWD_B, palette::CROWD_C, colours::CROWD_SHIRT,
        colours::CROWD_DARK, colours::CROWD_RED };
    Path bodies[std::size(colourSet)];
    Path heads;
    SeededNoise noise(seed);
    const double rowHeight = 3.4;
    for (double y0 = topY0 + rowHeight * 0.6; y0 < bottomY0 - 0.5; y0 += rowHeight) {
        const double depth = (y0 - topY0) / (bottomY0 - topY0);
        const double size = 0.9 + 0.35 * depth;
        for (double x = ART_LEFT + noise.between(0, 3); x < ART_RIGHT; x += noise.between(2.6, 3.6)) {
            if (noise.next() < 0.1)
                continue; // an empty seat
            const double y = standY(x, y0) + noise.between(-0.4, 0.4);
            const auto colour = static_cast<std::size_t>(noise.next() * std::size(colourSet));
            // Blocks, not ellipses: at a few pixels each they read the same and fill far faster.
            bodies[colour].rect(x - size * 1.2, y + size * 0.5, size * 2.4, size * 1.7);
            heads.rect(x - size * 0.62, y - size * 0.62, size * 1.24, size * 1.24);
        }
    }
    auto& g = crowd_.graphics();
    for (std::size_t i = 0; i < std::size(colourSet); ++i)
        g.fill(std::move(bodies[i]), Paint::solid(colourSet[i], 0.85));
    g.fill(std::move(heads), Paint::solid(palette::SKIN, 0.55));
    // Aisles cut down through the tier, leaning with the bowl.
    Path aisles;
    for (double x = ART_LEFT + 40; x < ART_RIGHT; x += 78) {
        const double lean = (x - NATIVE_CENTRE_X) * 0.05;
        aisles.moveTo(x - lean, standY(x, topY0)).lineTo(x + lean, standY(x, bottomY0));
    }
    g.stroke(std::move(aisles), Stroke::solid(2.2, palette::STAND_DARK, 0.9));
}

void Background::drawScreenGantries()
{
    // The two big screens hang in the upper tier on steel gantries standing on the lower tier's
    // front; their frames are drawn over this. Mirrored like the screens themselves.
    auto& g = nearTowers_.graphics();
    for (const NativePoint& screen : { TV_SCREEN_LEFT, TV_SCREEN_RIGHT }) {
        const double left = screen.x - TV_SCREEN_HALF_WIDTH - 6;
        const double top = screen.y - TV_SCREEN_HALF_HEIGHT - 6;
        const double width = 2 * (TV_SCREEN_HALF_WIDTH + 6);
        const double height = 2 * (TV_SCREEN_HALF_HEIGHT + 6);
        fillGlowWithin(g, artExtent(), screen.x, screen.y, TV_SCREEN_HALF_WIDTH * 1.8, colours::BOARD_LIGHT, 0.25);
        g.fill(Path().rect(left, top, width, height), Paint::solid(colours::ROOF));
        for (const double side : { -1.0, 1.0 }) {
            const double x = screen.x + side * TV_SCREEN_HALF_WIDTH * 0.62;
            const double foot = standY(x, BANNER_TOP_Y);
            g.fill(polygon({ x - 2.4, top + height, x + 2.4, top + height, x + 3.4, foot, x - 3.4, foot }),
                Paint::linear(x - 3, 0, x + 3, 0,
                    { { 0, palette::STEEL_DARK }, { 0.5, palette::STEEL }, { 1, palette::STEEL_DARK } }));
        }
    }
}

void Background::drawBoundary()
{
    auto& g = stands_.graphics();
    g.fill(standBand(BANNER_BOTTOM_Y, BOUNDARY_Y), Paint::solid(colours::BOARD));
    // Lit advertising boards along the boundary, alternating blue and warm.
    SeededNoise noise(5);
    bool warm = false;
    for (double x = ART_LEFT; x < ART_RIGHT; x += 46) {
        const double top = standY(x, BANNER_BOTTOM_Y + 1.5);
        const double bottom = standY(x, BOUNDARY_Y - 1);
        const std::uint32_t colour = warm ? colours::BOARD_WARM : colours::BOARD_LIGHT;
        warm = !warm;
        g.fill(Path().rect(x + 1, top, 44, bottom - top),
            Paint::linear(0, top, 0, bottom, { { 0, colour, 0.85 }, { 1, colour, 0.45 } }));
        g.fill(Path().rect(x + 6 + noise.between(0, 8), top + 2.2, noise.between(14, 24), 2.4),
            Paint::solid(palette::TEXT, 0.75));
    }
    g.fill(standBand(BOUNDARY_Y - 0.8, BOUNDARY_Y), Paint::solid(colours::CROWD_DARK));
}

void Background::drawOutfield()
{
    auto& g = field_.graphics();
    const double top = BOUNDARY_Y - 1;
    Path grass;
    grass.moveTo(ART_LEFT, standY(ART_LEFT, top));
    for (double x = ART_LEFT + 24; x < ART_RIGHT; x += 24)
        grass.lineTo(x, standY(x, top));
    grass.lineTo(ART_RIGHT, standY(ART_RIGHT, top)).lineTo(ART_RIGHT, ART_BOTTOM).lineTo(ART_LEFT, ART_BOTTOM).close();
    g.fill(grass,
        Paint::linear(0, BOUNDARY_Y, 0, ART_BOTTOM,
            { { 0, palette::OUTFIELD_LIGHT }, { 0.3, 0x175A2A }, { 0.65, palette::OUTFIELD_DARK },
                { 1, colours::GRASS_NEAR } }));
    // Mowing stripes along the pitch, running to its vanishing point.
    const double stripe = 52;
    const double reference = PITCH_NEAR_Y;
    auto rayX
        = [&](double offset, double y) { return VANISHING_X + offset * (y - VANISHING_Y) / (reference - VANISHING_Y); };
    for (int k = -14; k < 14; k += 2) {
        const double a = k * stripe + stripe / 2;
        const double b = a + stripe;
        const double yTop = standY(rayX(a, BOUNDARY_Y), BOUNDARY_Y) + 0.5;
        g.fill(clippedToArt({ { rayX(a, yTop), yTop }, { rayX(b, yTop), yTop }, { rayX(b, ART_BOTTOM), ART_BOTTOM },
                   { rayX(a, ART_BOTTOM), ART_BOTTOM } }),
            Paint::solid(colours::MOW_LIGHT, 0.11));
    }
    // Floodlight falling on the square.
    addEllipticGlow(g, PITCH_CENTRE_X, 235, 420, 120, palette::FLOODLIGHT_WHITE, 0.16);
    // The boundary rope.
    Path rope;
    rope.moveTo(ART_LEFT, standY(ART_LEFT, BOUNDARY_Y + 4));
    for (double x = ART_LEFT + 24; x <= ART_RIGHT; x += 24)
        rope.lineTo(x, standY(x, BOUNDARY_Y + 4));
    g.stroke(std::move(rope), Stroke::solid(0.9, palette::CREASE_WHITE, 0.5));
}

void Background::drawPitchTurf()
{
    auto& g = turf_.graphics();
    // Past both ends of the pitch trapezoid and a little wider, so the lines always lie on turf.
    const double farY = PITCH_FAR_Y - 10;
    const double nearY = 440;
    const double margin = 1.12;
    const double farHalf = pitchHalfWidthAt(farY) * margin + 2;
    const double nearHalf = pitchHalfWidthAt(nearY) * margin + 2;
    const double cx = PITCH_CENTRE_X;
    const Path strip = polygon({ cx - farHalf, farY, cx + farHalf, farY, cx + nearHalf, nearY, cx - nearHalf, nearY });
    g.fill(strip,
        Paint::linear(0, farY, 0, nearY,
            { { 0, palette::PITCH_TURF_DARK }, { 0.35, palette::PITCH_TURF }, { 0.8, 0xA8945C },
                { 1, palette::PITCH_TURF_DARK } }));
    // The grass fades into the turf at the edges.
    const double edge = 0.06;
    g.fill(polygon({ cx - farHalf, farY, cx - farHalf * (1 - edge), farY, cx - nearHalf * (1 - edge), nearY,
               cx - nearHalf, nearY }),
        Paint::solid(palette::OUTFIELD_LIGHT, 0.35));
    g.fill(polygon({ cx + farHalf * (1 - edge), farY, cx + farHalf, farY, cx + nearHalf, nearY,
               cx + nearHalf * (1 - edge), nearY }),
        Paint::solid(palette::OUTFIELD_LIGHT, 0.35));
    // Worn patches where the bowler lands and where the batsman stands.
    addEllipticGlow(g, cx, PITCH_FAR_Y + 4, pitchHalfWidthAt(PITCH_FAR_Y) * 0.9, 5, colours::TURF_WORN, 0.7);
    addEllipticGlow(g, cx - 6, 322, pitchHalfWidthAt(322) * 0.6, 18, colours::TURF_WORN, 0.5);
    // Fine streaks along the length of the pitch.
    Path streaks;
    SeededNoise noise(3);
    for (int i = 0; i < 26; ++i) {
        const double f = noise.between(-0.9, 0.9);
        streaks.moveTo(cx + f * farHalf, farY + 2).lineTo(cx + f * nearHalf, nearY - 2);
    }
    g.stroke(std::move(streaks), Stroke::solid(0.5, palette::PITCH_TURF_DARK, 0.25));
}

} // namespace zorvath::art::stadium
