/*
 * Draws the marker afresh from the frame number, with no state carried over. `landing` shrinks it
 * into place and brings it in, `fade` takes it out, and their product scales the opacity of
 * everything drawn. The glow and the ripple share a beat of 15 frames.
 */
#include "art/scene/pitch/Praco.h"

#include "art/scene/machine/Drawing.h"
#include "art/scene/machine/MachineColours.h"

#include <algorithm>
#include <cmath>

namespace zorvath::art {

using platform::Path;
using platform::Stroke;

namespace {

constexpr double RX = 9;
constexpr double RY = 3.6;
constexpr int LANDING_FRAMES = 8;
constexpr int FADE_FRAMES = 8;

} // namespace

Praco::Praco()
    : TimelineClip(FRAME_COUNT)
    , shape_(make<platform::Shape>())
{
    addChild(shape_);
}

void Praco::poseFrame(int frame)
{
    using namespace machinecolours;
    auto& g = shape_.graphics();
    g.clear();
    if (frame == FRAME_COUNT)
        return;
    const double landing = std::min(1.0, static_cast<double>(frame) / LANDING_FRAMES);
    // Full up to frame 67, then an eighth less each frame, down to 0.125 on frame 74.
    const double fade = std::clamp(static_cast<double>(FRAME_COUNT - frame) / FADE_FRAMES, 0.0, 1.0);
    const double pulse = 0.5 + 0.5 * std::cos(frame * 2 * M_PI / 15);
    // The ring starts oversized, at 1.525 on frame 1, and reaches its true size on frame 8.
    const double size = 1.6 - 0.6 * landing;
    const double alpha = landing * fade;

    drawing::glow(g, 0, 0, RX * 1.8 * size, PRACO_RING, 0.3 * alpha * (0.6 + 0.4 * pulse));
    g.stroke(Path().ellipse(0, 0, RX * size, RY * size), Stroke::solid(1.3, PRACO_RING, 0.95 * alpha));
    g.stroke(Path().ellipse(0, 0, RX * 0.55 * size, RY * 0.55 * size), Stroke::solid(0.8, PRACO_RING, 0.7 * alpha));
    g.fill(Path().ellipse(0, 0, 1.8, 0.8), platform::Paint::solid(0xFFFFFF, alpha));
    // Four ticks turning slowly round the ring.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + frame * 0.06;
        const double c = std::cos(a);
        const double s = std::sin(a);
        g.line(c * RX * 1.15 * size, s * RY * 1.15 * size, c * RX * 1.45 * size, s * RY * 1.45 * size,
            Stroke::solid(1, PRACO_RING, 0.9 * alpha));
    }
    // A ripple spreading out each beat.
    const double ripple = std::fmod(frame / 15.0, 1.0);
    // Grows from the ring's full size towards twice that, fading on the way, so it is almost gone
    // when the next one starts.
    g.stroke(Path().ellipse(0, 0, RX * (1 + ripple), RY * (1 + ripple)),
        Stroke::solid(0.8, PRACO_RING, 0.5 * (1 - ripple) * alpha));
}

} // namespace zorvath::art
