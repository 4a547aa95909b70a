#include "engine/display/BitmapConverters.h"

#include "platform/Shape.h"
#include "platform/TimelineClip.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace platform;

// A stand-in for a batsman's shot: a figure about 100 × 190 art units with the registration
// point at his feet, whose arms and bat swing through 48 frames while the body leans, so that
// every frame differs and the bounds change from frame to frame.
class SwingingFigure : public TimelineClip {
public:
    SwingingFigure()
        : TimelineClip(48)
    {
        legs.graphics()
            .fill(Path().moveTo(-22, 0).lineTo(-8, -85).lineTo(8, -85).lineTo(22, 0).close(), Paint::solid(0xF2F2F2))
            .stroke(Path().moveTo(-22, 0).lineTo(-8, -85).lineTo(8, -85).lineTo(22, 0), Stroke::solid(2, 0x303030));
        torso.graphics()
            .fill(Path().roundRect(-18, -60, 36, 62, 8),
                Paint::linear(-18, 0, 18, 0, { { 0, 0xFFFFFF, 1 }, { 1, 0xC8C8D0, 1 } }))
            .stroke(Path().roundRect(-18, -60, 36, 62, 8), Stroke::solid(2, 0x303030));
        torso.setY(-85);
        head.graphics().fillCircle(0, -14, 13, 0xC68642).fill(Path().ellipse(0, -20, 14, 9), Paint::solid(0x1B2A6B));
        head.setY(-145);
        arms.graphics()
            .stroke(Path().moveTo(0, 0).quadTo(18, 10, 30, 28), Stroke::solid(9, 0xC68642))
            .fillCircle(30, 28, 6, 0xFFFFFF);
        arms.setY(-138);
        bat.graphics()
            .fill(Path().roundRect(-4, 0, 8, 22, 2), Paint::solid(0x202020))
            .fill(Path().roundRect(-7, 22, 14, 58, 3),
                Paint::linear(-7, 0, 7, 0, { { 0, 0xE8D3A0, 1 }, { 1, 0xB89A5E, 1 } }));
        addChild(legs);
        addChild(torso);
        addChild(head);
        addChild(arms);
        addChild(bat);
    }

protected:
    void poseFrame(int frame) override
    {
        const double phase = (frame - 1) / 47.0;
        const double swing = -150 + 260 * phase;
        torso.setRotation(10 * std::sin(phase * 3.14159));
        head.setX(6 * std::sin(phase * 3.14159));
        arms.setRotation(swing * 0.6);
        const double radians = swing * 0.6 * 3.14159 / 180;
        bat.setX(30 * std::cos(radians) - 28 * std::sin(radians));
        bat.setY(-138 + 30 * std::sin(radians) + 28 * std::cos(radians));
        bat.setRotation(swing);
    }

private:
    Shape legs;
    Shape torso;
    Shape head;
    Shape arms;
    Shape bat;
};

// One of the ~40 clips converted at start-up, at the art scale of a 1920 × 1080 screen or so.
void BM_ConvertBatsmanClip48Frames(benchmark::State& state)
{
    SwingingFigure figure;
    std::size_t entries = 0;
    for (auto _ : state) {
        auto frames = engine::convertClipToBitmaps(figure, 48, 2.5, 2.5);
        entries = frames.frames.size();
        benchmark::DoNotOptimize(frames);
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["height_px"] = std::ceil(figure.getBounds().height * 2.5);
}
BENCHMARK(BM_ConvertBatsmanClip48Frames)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
