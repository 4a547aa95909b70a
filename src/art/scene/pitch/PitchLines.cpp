#include "art/scene/pitch/PitchLines.h"

#include "art/Palette.h"
#include "art/SceneAnchors.h"

#include "platform/Shape.h"

namespace zorvath::art {

using platform::Path;
using platform::Stroke;

namespace {

constexpr double CENTRE_X = 444;
constexpr double CENTRE_Y = 205;

// Lines thicken towards the viewer.
double weightAt(double nativeY)
{
    return 0.8 + 2.2 * (nativeY - PITCH_FAR_Y) / (PITCH_NEAR_Y - PITCH_FAR_Y) * 0.6;
}

void line(platform::Graphics& g, double x0, double y0, double x1, double y1, double alpha)
{
    Stroke stroke = Stroke::solid((weightAt(y0) + weightAt(y1)) / 2, palette::CREASE_WHITE, alpha);
    stroke.cap = platform::LineCap::none;
    g.line(x0 - CENTRE_X, y0 - CENTRE_Y, x1 - CENTRE_X, y1 - CENTRE_Y, stroke);
}

// A crease across the pitch at a native y, reaching `reach` times the half width either side.
void crease(platform::Graphics& g, double y, double reach, double alpha)
{
    const double half = PitchLines::halfWidthAt(y) * reach;
    line(g, PITCH_CENTRE_X - half, y, PITCH_CENTRE_X + half, y, alpha);
}

// The return creases run back from a popping crease at 0.75 of the half width.
void returnCreases(platform::Graphics& g, double y0, double y1, double alpha)
{
    for (const double side : { -1.0, 1.0 }) {
        line(g, PITCH_CENTRE_X + side * PitchLines::halfWidthAt(y0) * 0.75, y0,
            PITCH_CENTRE_X + side * PitchLines::halfWidthAt(y1) * 0.75, y1, alpha);
    }
}

} // namespace

double PitchLines::halfWidthAt(double nativeY)
{
    return PITCH_FAR_HALF_WIDTH
        + (PITCH_NEAR_HALF_WIDTH - PITCH_FAR_HALF_WIDTH) * (nativeY - PITCH_FAR_Y) / (PITCH_NEAR_Y - PITCH_FAR_Y);
}

PitchLines::PitchLines()
{
    auto& shape = make<platform::Shape>();
    auto& g = shape.graphics();
    // The pitch's edges, faint, from the far end to past the stumps.
    for (const double side : { -1.0, 1.0 }) {
        line(g, PITCH_CENTRE_X + side * halfWidthAt(PITCH_FAR_Y - 4), PITCH_FAR_Y - 4,
            PITCH_CENTRE_X + side * halfWidthAt(NEAR_FIELD_Y), NEAR_FIELD_Y, 0.35);
    }
    // The machine's end.
    crease(g, FAR_BOWLING_CREASE_Y, 0.75, 0.85);
    crease(g, FAR_POPPING_CREASE_Y, 1.15, 1);
    returnCreases(g, FAR_POPPING_CREASE_Y, FAR_BOWLING_CREASE_Y - 5, 0.85);
    // The batsman's end: popping crease, then the bowling crease the stumps stand on.
    crease(g, NEAR_POPPING_CREASE_Y, 1.2, 1);
    crease(g, STUMPS_BASE_Y, 0.75, 0.85);
    returnCreases(g, NEAR_POPPING_CREASE_Y, NEAR_FIELD_Y, 0.85);
    // Faint guide marks of the good length, where most balls pitch.
    for (const double side : { -1.0, 1.0 }) {
        const double y = 236;
        const double x = PITCH_CENTRE_X + side * halfWidthAt(y);
        line(g, x - side * 6, y, x, y, 0.4);
    }
    addChild(shape);
}

} // namespace zorvath::art
