#include "art/scene/buttons/ShotButtonDrawing.h"

#include "art/Palette.h"
#include "art/scene/machine/Drawing.h"
#include "art/scene/machine/MachineColours.h"

namespace zorvath::art::shotbutton {

using platform::Paint;
using platform::Path;
using platform::Stroke;

void drawButton(platform::Graphics& g, double side)
{
    using namespace machinecolours;
    // A steel bezel round a glassy face lit from the top on the button's outer side.
    g.fill(Path().circle(0, 0, RADIUS),
        drawing::litSphere(0, 0, RADIUS, side * 14, -20,
            { { 0, STEEL_EDGE }, { 0.5, palette::STEEL }, { 0.85, palette::STEEL_DARK }, { 1, STEEL_BLACK } }));
    g.fill(Path().circle(0, 0, RADIUS - 6),
        drawing::litSphere(
            0, 0, RADIUS - 6, side * 10, -18, { { 0, BUTTON_FACE_LIGHT }, { 0.7, BUTTON_FACE }, { 1, 0x070C16 } }));
    g.stroke(Path().circle(0, 0, RADIUS - 6), Stroke::solid(1.2, palette::PANEL_EDGE, 0.8));
    // A chevron pointing outwards, the way the shot goes.
    const auto arrow = drawing::polygon({ { side * 16, 0 }, { side * -4, -20 }, { side * -14, -20 }, { side * 6, 0 },
        { side * -14, 20 }, { side * -4, 20 } });
    g.fill(arrow, Paint::solid(0x000000, 0.35));
    Path lifted = drawing::polygon({ { side * 16, -2 }, { side * -4, -22 }, { side * -14, -22 }, { side * 6, -2 },
        { side * -14, 18 }, { side * -4, 18 } });
    g.fillAndStroke(lifted, drawing::vertical(-22, 18, { { 0, 0xFFFFFF }, { 1, palette::ACCENT } }),
        Stroke::solid(1, 0x7A4A00, 0.8));
    // A highlight on the glass.
    g.fill(Path().ellipse(side * 8, -22, 20, 8),
        Paint::radial(side * 8, -22, 20, { { 0, 0xFFFFFF, 0.25 }, { 1, 0xFFFFFF, 0 } }));
}

void drawPressedGlow(platform::Graphics& g, double side)
{
    using namespace machinecolours;
    g.fill(Path().circle(0, 0, GLOW_RADIUS),
        Paint::radial(0, 0, GLOW_RADIUS,
            { { 0, palette::FLOODLIGHT_WHITE, 0.95 }, { 0.62, palette::ACCENT, 0.85 },
                { 0.8, palette::ACCENT_HOT, 0.4 }, { 1, palette::ACCENT_HOT, 0 } }));
    // The heart of the glow leans to the shot's side, fading into it all round.
    g.fill(Path().circle(side * 16, 0, 30),
        Paint::radial(side * 16, 0, 30, { { 0, 0xFFFFFF, 0.5 }, { 0.55, 0xFFFFFF, 0.18 }, { 1, 0xFFFFFF, 0 } }));
}

void drawPlay(platform::Graphics& g)
{
    using namespace machinecolours;
    g.fill(Path().circle(0, 0, RADIUS),
        drawing::litSphere(0, 0, RADIUS, 0, -18, { { 0, 0x8CFFB0 }, { 0.55, PLAY_GREEN }, { 1, PLAY_GREEN_DARK } }));
    g.stroke(Path().circle(0, 0, RADIUS - 3), Stroke::solid(2, 0xFFFFFF, 0.7));
    // "GO", symmetric enough to read the same on either side.
    Stroke letter = Stroke::solid(6, 0xFFFFFF);
    letter.cap = platform::LineCap::round;
    g.stroke(Path().moveTo(-6, -10).cubicTo(-10, -15, -26, -15, -26, 0).cubicTo(-26, 15, -8, 15, -6, 4).lineTo(-14, 4),
        letter);
    g.stroke(Path().ellipse(14, 0, 10, 13), letter);
    g.fill(Path().ellipse(0, -24, 22, 7), Paint::radial(0, -24, 22, { { 0, 0xFFFFFF, 0.35 }, { 1, 0xFFFFFF, 0 } }));
}

} // namespace zorvath::art::shotbutton
