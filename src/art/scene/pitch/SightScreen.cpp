/*
 * Builds the screen once, in the constructor, as a single still shape. Later drawing covers
 * earlier, so the shadow and the legs go down first, then the panel face, then the lines that
 * divide it. Heights are negative because y grows downwards from the foot.
 */
#include "art/scene/pitch/SightScreen.h"

#include "art/Palette.h"
#include "art/scene/machine/Drawing.h"
#include "art/scene/machine/MachineColours.h"

#include "platform/Shape.h"

namespace zorvath::art {

using platform::Paint;
using platform::Path;
using platform::Stroke;

SightScreen::SightScreen()
{
    using namespace machinecolours;
    auto& shape = make<platform::Shape>();
    auto& g = shape.graphics();
    const double top = -HEIGHT;
    const double panelBottom = -5;
    // Its shadow on the grass and the wheeled frame it stands on.
    g.fill(
        Path().ellipse(0, 0, HALF_WIDTH + 10, 4), Paint::radial(0, 0, HALF_WIDTH + 10, { { 0, 0, 0.5 }, { 1, 0, 0 } }));
    // Seven legs; dividing by 3.2 rather than 3 keeps the outer ones at 73.1, inside the panel's
    // edge at 78.
    for (int i = -3; i <= 3; ++i) {
        const double x = i * HALF_WIDTH / 3.2;
        g.fillAndStroke(Path().rect(x - 1.2, panelBottom, 2.4, 4.5), Paint::solid(SIGHTSCREEN_FRAME),
            Stroke::solid(0.4, STEEL_BLACK));
        g.fillCircle(x, -0.8, 1.6, STEEL_BLACK);
    }
    // The panels: slats lit from above by the floodlights.
    g.fillAndStroke(Path().rect(-HALF_WIDTH, top, 2 * HALF_WIDTH, panelBottom - top),
        drawing::vertical(top, panelBottom, { { 0, 0x1A2740 }, { 0.25, SIGHTSCREEN_FACE }, { 1, 0x05080F } }),
        Stroke::solid(2, SIGHTSCREEN_FRAME));
    for (int i = 1; i < 9; ++i) {
        const double y = top + (panelBottom - top) * i / 9;
        g.line(-HALF_WIDTH + 1, y, HALF_WIDTH - 1, y, Stroke::solid(0.5, 0x000000, 0.55));
        // The pale line just under each dark one reads as the lit top edge of the next slat.
        g.line(-HALF_WIDTH + 1, y + 0.6, HALF_WIDTH - 1, y + 0.6, Stroke::solid(0.4, palette::STAND_LIT, 0.25));
    }
    for (int k = 1; k < 5; ++k) {
        // Four joints make five panels, each 31.2 wide, with the first joint at -46.8.
        const double x = -HALF_WIDTH + k * 2 * HALF_WIDTH / 5;
        g.line(x, top + 1, x, panelBottom - 1, Stroke::solid(0.8, STEEL_BLACK, 0.9));
    }
    g.line(-HALF_WIDTH, top + 0.8, HALF_WIDTH, top + 0.8, Stroke::solid(1.2, palette::FLOODLIGHT_WARM, 0.6));
    addChild(shape);
}

} // namespace zorvath::art
