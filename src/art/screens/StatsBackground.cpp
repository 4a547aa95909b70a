#include "art/screens/StatsBackground.h"

#include "art/Palette.h"
#include "art/screens/ScreenDrawing.h"

#include <array>
#include <cstdint>

namespace zorvath::art {

using platform::Paint;
using platform::Path;

namespace {

constexpr double W = FULL_STAGE_HALF_WIDTH;
constexpr double H = FULL_STAGE_HALF_HEIGHT;
constexpr double STANDS_TOP = -70;
constexpr double FIELD_TOP = 55;

void drawSky(platform::Graphics& g)
{
    g.fill(Path().rect(-W, -H, 2 * W, FIELD_TOP + H),
        Paint::linear(0, -H, 0, FIELD_TOP, { { 0, palette::NIGHT_SKY_TOP }, { 1, palette::NIGHT_SKY_HORIZON } }));
}

void drawStands(platform::Graphics& g)
{
    // The bowl of the stands, lower towards the middle where the screens sit.
    g.fill(Path()
               .moveTo(-W, STANDS_TOP - 40)
               .quadTo(0, STANDS_TOP + 30, W, STANDS_TOP - 40)
               .lineTo(W, FIELD_TOP)
               .lineTo(-W, FIELD_TOP)
               .close(),
        Paint::linear(0, STANDS_TOP - 40, 0, FIELD_TOP, { { 0, palette::STAND_DARK }, { 1, palette::STAND_LIT } }));
    // The crowd: a deterministic speckle of shirts.
    constexpr std::array<std::uint32_t, 3> shirts { palette::CROWD_A, palette::CROWD_B, palette::CROWD_C };
    std::uint32_t seed = 12345;
    for (double y = STANDS_TOP + 10; y < FIELD_TOP - 12; y += 9) {
        for (double x = -W + 4; x < W; x += 11) {
            seed = seed * 1103515245U + 12345U;
            const double jitter = static_cast<double>((seed >> 16) % 7) - 3;
            g.fillCircle(x + jitter, y + jitter * 0.4, 2.6, shirts[(seed >> 8) % shirts.size()], 0.55);
        }
    }
    g.fillRect(-W, FIELD_TOP - 8, 2 * W, 8, palette::PANEL, 0.9);
    g.fillRect(-W, FIELD_TOP - 8, 2 * W, 1.5, palette::PANEL_EDGE, 0.6);
}

void drawFloodlight(platform::Graphics& g, double x)
{
    constexpr double top = -300;
    g.fill(Path().moveTo(x - 4, STANDS_TOP).lineTo(x - 1.5, top).lineTo(x + 1.5, top).lineTo(x + 4, STANDS_TOP).close(),
        Paint::solid(palette::STEEL_DARK));
    drawGlow(g, x, top - 8, 170, palette::FLOODLIGHT_WARM, 0.22);
    g.fillRect(x - 26, top - 22, 52, 22, palette::STEEL_DARK);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 4; ++col)
            g.fillCircle(x - 19.5 + col * 13, top - 16 + row * 10, 4.2, palette::FLOODLIGHT_WHITE);
    }
    drawGlow(g, x, top - 11, 55, palette::FLOODLIGHT_WHITE, 0.6);
}

void drawField(platform::Graphics& g)
{
    g.fill(Path().rect(-W, FIELD_TOP, 2 * W, H - FIELD_TOP),
        Paint::linear(0, FIELD_TOP, 0, H, { { 0, palette::OUTFIELD_LIGHT }, { 1, palette::OUTFIELD_DARK } }));
    // Mowing stripes, widening towards the viewer.
    for (int i = 0; i < 8; i += 2) {
        const double y0 = FIELD_TOP + (H - FIELD_TOP) * (i * i) / 64.0;
        const double y1 = FIELD_TOP + (H - FIELD_TOP) * ((i + 1) * (i + 1)) / 64.0;
        g.fillRect(-W, y0, 2 * W, y1 - y0, palette::FLOODLIGHT_WHITE, 0.05);
    }
    g.fill(Path().ellipse(0, FIELD_TOP + 120, 420, 110),
        Paint::radial(
            0, FIELD_TOP + 120, 420, { { 0, palette::FLOODLIGHT_WARM, 0.12 }, { 1, palette::FLOODLIGHT_WARM, 0 } }));
}

} // namespace

StatsBackground::StatsBackground()
{
    auto& g = addShape(*this).graphics();
    drawSky(g);
    for (const double x : { -640.0, -330.0, 330.0, 640.0 })
        drawFloodlight(g, x);
    drawStands(g);
    drawField(g);
    // Dim the middle a little so the menu in front reads well.
    g.fill(Path().rect(-W, -H, 2 * W, 2 * H),
        Paint::radial(0, 0, 520, { { 0, palette::SHADOW, 0.35 }, { 1, palette::SHADOW, 0.1 } }));
}

} // namespace zorvath::art
