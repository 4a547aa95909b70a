/*
 * Draws a cone of light pointing straight up from the origin once, in the constructor, after which
 * a frame change only turns the finished shape to an angle computed from the frame number alone,
 * so frames can be posed in any order.
 */
#include "art/scene/stadium/SearchlightBeam.h"

#include "art/scene/stadium/StadiumColours.h"
#include "art/scene/stadium/StadiumDrawing.h"

#include <cmath>
#include <numbers>

namespace zorvath::art::stadium {

using platform::Paint;

SearchlightBeam::SearchlightBeam(int frames, double restAngle, double swing)
    : TimelineClip(frames)
    , restAngle_(restAngle)
    , swing_(swing)
{
    auto& g = beam_.graphics();
    constexpr double length = 300;
    g.fill(polygon({ -2.5, 0, 2.5, 0, 26, -length, -26, -length }),
        Paint::linear(0, 0, 0, -length,
            { { 0, colours::SEARCHLIGHT, 0.42 }, { 0.4, colours::SEARCHLIGHT, 0.16 },
                { 1, colours::SEARCHLIGHT, 0 } }));
    g.fill(polygon({ -0.8, 0, 0.8, 0, 6, -length * 0.8, -6, -length * 0.8 }),
        Paint::linear(0, 0, 0, -length * 0.8, { { 0, colours::SEARCHLIGHT, 0.35 }, { 1, colours::SEARCHLIGHT, 0 } }));
    fillGlow(g, 0, 0, 9, colours::SEARCHLIGHT, 0.9);
    addChild(beam_);
}

double SearchlightBeam::angleAt(int frame) const
{
    // Phase zero at the middle frame; a whole period from frame 1 to the last.
    const int span = std::max(1, totalFrames() - 1);
    // The span is at least 1, so a one-frame clip does not divide by zero here. With 61 frames it
    // is 60, and frame 61 wraps to 0 just as frame 1 does, which closes the loop.
    const double phase = 2 * std::numbers::pi * static_cast<double>((frame - 1) % span - totalFrames() / 2 + 1) / span;
    return restAngle_ + swing_ * std::sin(phase);
}

std::unique_ptr<SearchlightBeam> SearchlightBeam::posedAt(int frame) const
{
    auto beam = std::make_unique<SearchlightBeam>(totalFrames(), restAngle_, swing_);
    beam->gotoAndStop(frame);
    return beam;
}

void SearchlightBeam::poseFrame(int frame)
{
    beam_.setRotation(angleAt(frame));
}

} // namespace zorvath::art::stadium
