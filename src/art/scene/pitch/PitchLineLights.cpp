#include "art/scene/pitch/PitchLineLights.h"

#include "art/SceneAnchors.h"
#include "art/scene/machine/Drawing.h"
#include "art/scene/machine/MachineColours.h"
#include "art/scene/pitch/PitchLines.h"

#include <algorithm>
#include <cmath>

namespace zorvath::art {

namespace {

constexpr double CENTRE_X = 444;
constexpr double CENTRE_Y = 205;
constexpr double FIRST_Y = PitchLines::FAR_POPPING_CREASE_Y - 6;
constexpr double LAST_Y = PitchLines::NEAR_POPPING_CREASE_Y;
// How far behind the chase's head a lamp still glows, in lamps.
constexpr double TAIL = 3.5;
constexpr int FLASH_FRAMES = 3;

} // namespace

PitchLineLights::PitchLineLights()
    : TimelineClip(FRAME_COUNT, { { "short", SHORT_FRAME } })
    , shape_(make<platform::Shape>())
{
    addChild(shape_);
}

void PitchLineLights::poseFrame(int frame)
{
    using namespace machinecolours;
    const double t = static_cast<double>(frame - 1) / (FRAME_COUNT - 1);
    // Four passes down the pitch, each quicker than the last.
    const double passes = 4 * std::pow(t, 1.35);
    const double head = (passes - std::floor(passes)) * (LAMPS_PER_SIDE + TAIL);
    const bool flash = frame > FRAME_COUNT - FLASH_FRAMES;
    auto& g = shape_.graphics();
    g.clear();
    for (int k = 0; k < LAMPS_PER_SIDE; ++k) {
        const double u = static_cast<double>(k) / (LAMPS_PER_SIDE - 1);
        // Even steps down the pitch in depth: the lamps bunch up towards the far end.
        const double y = FIRST_Y + (LAST_Y - FIRST_Y) * u * u * 0.55 + (LAST_Y - FIRST_Y) * u * 0.45;
        const double size = 0.7 + 1.8 * (y - FIRST_Y) / (LAST_Y - FIRST_Y);
        const double behind = head - k;
        const double level = flash ? 1.0 : (behind >= 0 && behind <= TAIL ? 1 - behind / TAIL : 0.0);
        for (const double side : { -1.0, 1.0 }) {
            const double x = PITCH_CENTRE_X + side * (PitchLines::halfWidthAt(y) + 2 + size) - CENTRE_X;
            const double ly = y - CENTRE_Y;
            // Unlit lamps still show as dim housings.
            g.fillCircle(x, ly, size, 0x3A3426, 0.9);
            if (level > 0) {
                drawing::glow(g, x, ly, size * (4 + 3 * level), RUNWAY_LAMP, 0.75 * level);
                g.fillCircle(x, ly, size * 0.8, RUNWAY_CORE, std::min(1.0, 0.4 + level));
            }
        }
    }
}

} // namespace zorvath::art
