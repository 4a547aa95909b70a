/*
 * Draws the funnel, the ball falling into it and the light gathering at the outlet, clearing and
 * redrawing one shape on each frame. The frame number alone decides the picture, so nothing is
 * carried over between frames. Painting order gives the depth: cone, ball, the mouth's front rim,
 * then the glow and rings.
 */
#include "art/scene/machine/VaridovuzeFunnel.h"

#include "art/Palette.h"
#include "art/scene/machine/Drawing.h"
#include "art/scene/machine/MachineColours.h"
#include "art/scene/machine/Varidovuze.h"

#include <algorithm>
#include <cmath>

namespace zorvath::art {

using platform::Paint;
using platform::Path;
using platform::Stroke;

namespace {

constexpr double MOUTH_Y = -80;
constexpr double NECK_Y = -58;
// The neck runs down into the head's crown.
constexpr double NECK_BOTTOM = -38;
constexpr double MOUTH_HALF = 20;
constexpr double NECK_HALF = 5;

void drawCone(platform::Graphics& g)
{
    using namespace machinecolours;
    g.fillAndStroke(drawing::polygon({ { -MOUTH_HALF, MOUTH_Y }, { MOUTH_HALF, MOUTH_Y }, { NECK_HALF, NECK_Y },
                        { NECK_HALF, NECK_BOTTOM }, { -NECK_HALF, NECK_BOTTOM }, { -NECK_HALF, NECK_Y } }),
        drawing::horizontal(-MOUTH_HALF, MOUTH_HALF,
            { { 0, STEEL_BLACK }, { 0.3, palette::STEEL }, { 0.55, palette::MACHINE_BODY_LIGHT }, { 1, STEEL_BLACK } }),
        Stroke::solid(0.9, STEEL_BLACK));
    g.fillAndStroke(
        Path().ellipse(0, MOUTH_Y, MOUTH_HALF, 4), Paint::solid(0x050608), Stroke::solid(1.4, palette::STEEL));
    g.stroke(Path().moveTo(-MOUTH_HALF * 0.8, MOUTH_Y + 6).lineTo(MOUTH_HALF * 0.8, MOUTH_Y + 6),
        Stroke::solid(1.2, palette::MACHINE_TRIM, 0.9));
}

void drawBall(platform::Graphics& g, double x, double y, double r)
{
    using namespace machinecolours;
    g.fill(Path().circle(x, y, r),
        drawing::litSphere(x, y, r, x - r * 0.35, y - r * 0.35,
            { { 0, 0xFF7A6A }, { 0.5, palette::BALL_RED }, { 1, BALL_DEEP_RED } }));
}

} // namespace

VaridovuzeFunnel::VaridovuzeFunnel()
    : TimelineClip(FRAME_COUNT)
    , shape_(make<platform::Shape>())
{
    addChild(shape_);
}

void VaridovuzeFunnel::poseFrame(int frame)
{
    using namespace machinecolours;
    const double t = static_cast<double>(frame - 1) / (FRAME_COUNT - 1);
    auto& g = shape_.graphics();
    g.clear();
    drawCone(g);

    // The ball drops into the mouth, circles inside it sinking out of sight, and is gone by
    // four fifths of the wind-up; the mouth's front rim is drawn over it.
    const double r = 3.4;
    // The drop covers frames 1 to 12. Squaring makes the ball gather speed: halfway through it has
    // fallen only 4.5 of the 18 units.
    if (t < 0.3) {
        const double drop = t / 0.3;
        const double y = MOUTH_Y - 18 + 18 * drop * drop;
        drawBall(g, 0, y, r);
    } else if (t < 0.8) {
        const double spin = (t - 0.3) / 0.5;
        // Two full turns, narrowing to the centre as `sink` falls from 1 to 0. The ball shrinks
        // towards 0.45 of its size and is last drawn on frame 32.
        const double a = spin * 4 * M_PI;
        const double sink = 1 - spin;
        drawBall(
            g, std::sin(a) * (MOUTH_HALF - 5) * sink, MOUTH_Y + std::cos(a) * 1.5 * sink, r * (0.45 + 0.55 * sink));
    }
    // A cubic reaches three quarters of its control points' depth, so 5.3 dips about 4 units and
    // meets the mouth ellipse's lower edge.
    g.stroke(Path()
                 .moveTo(-MOUTH_HALF, MOUTH_Y)
                 .cubicTo(-MOUTH_HALF, MOUTH_Y + 5.3, MOUTH_HALF, MOUTH_Y + 5.3, MOUTH_HALF, MOUTH_Y),
        Stroke::solid(1.4, palette::STEEL));

    // The muzzle charges: rings of light close in on the outlet over the last third.
    const double ox = Varidovuze::outletX();
    const double oy = Varidovuze::outletY();
    // Reaches 1 on the last frame; frame 32, with t at 0.775, gives a half.
    const double charge = std::clamp((t - 0.55) / 0.45, 0.0, 1.0);
    if (charge > 0) {
        drawing::glow(g, ox, oy, 6 + 10 * charge, FLOODLIGHT_CHARGE, 0.7 * charge);
        for (int i = 0; i < 3; ++i) {
            // The rings run a third of a cycle apart, each shrinking from radius 14 towards 4 as
            // it brightens: at half charge the first has phase 0.5 and radius 9.
            const double phase = std::fmod(charge * 3 + i / 3.0, 1.0);
            const double r = 14 - 10 * phase;
            g.stroke(Path().ellipse(ox, oy, r, r * 0.45), Stroke::solid(1, FLOODLIGHT_CHARGE, 0.8 * charge * phase));
        }
    }
}

} // namespace zorvath::art
