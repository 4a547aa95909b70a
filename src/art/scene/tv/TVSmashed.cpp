/*
 * Stacks four layers at the right screen's offset: the dead picture, cracks, sparks and flash. The
 * first and last are drawn once and only change alpha, while cracks and sparks are cleared and
 * redrawn for each frame. Both take their variety from a Scatter restarted on every call, so a
 * crack or spark keeps its own numbers as the frame advances.
 */
#include "art/scene/tv/TVSmashed.h"

#include "art/Palette.h"
#include "art/scene/tv/TvSide.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zorvath::art {
namespace {

using platform::GradientStop;
using platform::Paint;
using platform::Path;
using platform::Stroke;

constexpr double PI = 3.14159265358979323846;
constexpr double HW = TV_SCREEN_HALF_WIDTH;
constexpr double HH = TV_SCREEN_HALF_HEIGHT;
// Where the ball went in, on the screen.
constexpr double IMPACT_X = 6;
constexpr double IMPACT_Y = -4;

// A fixed sequence, so every build of the art draws the same cracks.
class Scatter {
public:
    // Returns a value from 0 up to but not including 1: the top 24 bits of the state divided by
    // 2^24. The state wraps modulo 2^32, as unsigned arithmetic does.
    double next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
    }

private:
    std::uint32_t state_ { 20240611u };
};

// Keeps crack points half a unit inside the glass, so a long crack bends along the edge instead of
// leaving the screen.
double clampX(double x)
{
    return std::clamp(x, -HW + 0.5, HW - 0.5);
}
double clampY(double y)
{
    return std::clamp(y, -HH + 0.5, HH - 0.5);
}

} // namespace

TVSmashed::TVSmashed()
    : TimelineClip(FRAMES)
{
    const NativePoint at = tvScreenOffset(TvSide::right);
    for (platform::Shape* layer : { &dead_, &cracks_, &sparks_, &flash_ }) {
        layer->setX(at.x);
        layer->setY(at.y);
        addChild(*layer);
    }
    dead_.graphics().fill(Path().rect(-HW, -HH, 2 * HW, 2 * HH),
        Paint::radial(IMPACT_X, IMPACT_Y, 60,
            { GradientStop { 0, 0x000000, 0.95 }, GradientStop { 0.5, 0x05070C, 0.8 },
                GradientStop { 1, 0x0A1020, 0.55 } }));
    flash_.graphics().fill(Path().rect(-HW, -HH, 2 * HW, 2 * HH), Paint::solid(0xFFFFFF, 0.9));
    flash_.graphics().fill(Path().circle(IMPACT_X, IMPACT_Y, 28),
        Paint::radial(IMPACT_X, IMPACT_Y, 28,
            { GradientStop { 0, 0xFFFFFF, 1 }, GradientStop { 1, palette::FLOODLIGHT_WARM, 0 } }));
}

void TVSmashed::poseFrame(int frame)
{
    const double t = static_cast<double>(frame - 1) / (FRAMES - 1);

    // Alpha steps 1, 0.75, 0.5, 0.25 over frames 1 to 4, then the layer is hidden.
    flash_.setAlpha(std::max(0.0, 1 - (frame - 1) / 4.0));
    flash_.setVisible(frame <= 4);
    // The picture dies at once and flickers as the set shorts out.
    dead_.setAlpha(frame % 5 == 3 ? 0.6 : 1);

    // Cracks grow out from the impact over the first frames and stay.
    auto& c = cracks_.graphics();
    c.clear();
    // 0 on frame 1, 0.2 on frame 2 and 1 from frame 6.
    const double grow = std::min(1.0, (frame - 1) / 5.0);
    // Created anew inside the call; a generator kept between frames would make the cracks jump
    // about. The order of next() calls matters too, since an extra one shifts all later values.
    Scatter scatter;
    const Stroke glass = Stroke::solid(1.1, 0xDDE8FF, 0.9);
    const Stroke shadow = Stroke::solid(2.4, 0x000000, 0.6);
    for (int i = 0; i < 11; ++i) {
        const double a = i * 2 * PI / 11 + scatter.next() * 0.4;
        Path crack;
        double x = IMPACT_X;
        double y = IMPACT_Y;
        crack.moveTo(x, y);
        const double reach = (40 + scatter.next() * 30) * grow;
        for (int step = 1; step <= 4; ++step) {
            const double r = reach * step / 4;
            // Turns the point by up to 0.25 radians either way. Each point is measured from the
            // impact and not from the one before, so the bends don't add up.
            const double wobble = (scatter.next() - 0.5) * 0.5;
            x = clampX(IMPACT_X + std::cos(a + wobble) * r);
            y = clampY(IMPACT_Y + std::sin(a + wobble) * r);
            crack.lineTo(x, y);
        }
        // The wide dark stroke goes first so the thin bright one lies on top of it.
        c.stroke(crack, shadow);
        c.stroke(crack, glass);
    }
    for (double r : { 7.0, 15.0 }) {
        const double rr = r * grow;
        if (rr > 0.5)
            c.stroke(Path().ellipse(IMPACT_X, IMPACT_Y, rr, rr * 0.8), Stroke::solid(0.9, 0xDDE8FF, 0.7));
    }
    if (grow > 0)
        c.fillCircle(IMPACT_X, IMPACT_Y, 4, 0x000000);

    // Sparks burst out and fall under gravity, fading as they go.
    auto& s = sparks_.graphics();
    s.clear();
    Scatter sparkSeed;
    // Runs from 0 to 1.4 over the clip. The latest spark starts before 0.25 and lasts 0.9, so all
    // are gone by 1.15, which is passed on frame 34.
    const double life = t * 1.4;
    for (int i = 0; i < 26; ++i) {
        const double a = sparkSeed.next() * 2 * PI;
        const double speed = 30 + sparkSeed.next() * 50;
        const double start = sparkSeed.next() * 0.25;
        // All three random values are drawn before the skip below, so a spark that isn't showing
        // still uses up its share and the others keep their paths.
        const double age = life - start;
        if (age <= 0 || age > 0.9)
            continue;
        const double x = IMPACT_X + std::cos(a) * speed * age;
        // y grows downwards, so the added 60 * age * age pulls the spark down.
        const double y = IMPACT_Y + std::sin(a) * speed * age + 60 * age * age;
        const double fade = 1 - age / 0.9;
        s.fill(Path().circle(x, y, 3.5),
            Paint::radial(x, y, 3.5,
                { GradientStop { 0, palette::FLOODLIGHT_WHITE, fade }, GradientStop { 1, palette::ACCENT, 0 } }));
        s.line(x, y, x - std::cos(a) * 4, y - std::sin(a) * 4 - 2, Stroke::solid(1, palette::ACCENT, fade));
    }
}

} // namespace zorvath::art
