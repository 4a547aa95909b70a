#include "config/Constant.h"
#include "config/ScreenSize.h"
#include "config/Timelines.h"
#include "display/BallAnimator.h"
#include "display/GameDisplay.h"
#include "display/TVAnimatorLeft.h"
#include "display/TVAnimatorRight.h"
#include "display/TvPictureView.h"
#include "engine/audio/SoundManager.h"
#include "model/BallType.h"
#include "platform/Clock.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "platform/Timers.h"
#include "platform/Window.h"
#include "support/RecordingSoundDevice.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double heapMiB()
{
    return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    if (values.empty())
        return 0;
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// The game display with what it runs on, on a 16:9 screen `height` pixels tall.
struct Scene {
    explicit Scene(int height)
        : stage(height * 16 / 9, height)
    {
        zorvath::ScreenSize::init(stage.stageWidth(), stage.stageHeight(), &stage);
        device.addSound("BallBounce");
    }
    ~Scene() { zorvath::ScreenSize::reset(); }

    // Runs the builder to its end; the time of each frame, the making of the first parts first.
    std::vector<double> build()
    {
        std::vector<double> frames;
        bool complete = false;
        auto listening = display.initialisationComplete.connect([&] { complete = true; });
        auto start = Clock::now();
        display.init(fixedTick, sounds);
        frames.push_back(millisecondsSince(start));
        while (!complete) {
            start = Clock::now();
            display.enterFrame().dispatch();
            frames.push_back(millisecondsSince(start));
        }
        return frames;
    }

    platform::Stage stage;
    platform::ManualClock clock;
    platform::Timers timers { clock };
    platform::Signal<double> fixedTick;
    platform::Signal<double> tick;
    platform::RecordingSoundDevice device;
    engine::SoundManager sounds { fixedTick, device };
    zorvath::GameDisplay display { timers };
};

// One benchmark iteration a frame at 60 a second on the scene's ticks, each timed with its
// composing; back to back, or in real time as the game runs them (work on other threads then
// has the time between frames it has in the game).
template <typename Compose>
std::vector<double> timedFrames(benchmark::State& state, Scene& scene, const Compose& compose, bool realTime = false)
{
    constexpr double FRAME = 1.0 / 60.0;
    std::vector<double> frames;
    auto due = Clock::now();
    for (auto _ : state) {
        const auto start = Clock::now();
        scene.fixedTick.dispatch(FRAME);
        scene.tick.dispatch(FRAME);
        compose();
        frames.push_back(millisecondsSince(start));
        if (realTime) {
            due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FRAME));
            std::this_thread::sleep_until(due);
        }
    }
    return frames;
}

// The whole start-up build: 21 frames of the display, with the images it keeps.
void BM_GameDisplayBuild(benchmark::State& state)
{
    std::vector<double> totals;
    std::vector<double> slowest;
    std::vector<double> kept;
    double slowestStep = 0;
    for (auto _ : state) {
        const double before = heapMiB();
        auto scene = std::make_unique<Scene>(static_cast<int>(state.range(0)));
        const std::vector<double> frames = scene->build();
        kept.push_back(heapMiB() - before);
        // Every frame's milliseconds, the making of the first parts first.
        if (std::getenv("ZORVATH_BENCH_STEPS") != nullptr) {
            for (double ms : frames)
                std::fprintf(stderr, "%.0f ", ms);
            std::fprintf(stderr, "\n");
        }
        double total = 0;
        for (double ms : frames)
            total += ms;
        totals.push_back(total);
        const auto worst = std::max_element(frames.begin(), frames.end());
        slowest.push_back(*worst);
        slowestStep = static_cast<double>(worst - frames.begin());
    }
    state.counters["total_ms"] = median(totals);
    state.counters["slowest_frame_ms"] = median(slowest);
    state.counters["slowest_step"] = slowestStep;
    state.counters["kept_MiB"] = median(kept);
}
BENCHMARK(BM_GameDisplayBuild)->Arg(1080)->Arg(1440)->Arg(2160)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of play at 1920 x 1080 while a ball is in flight: machine, batsman, TVs, ball and
// shadow animating; update, compose and present.
void BM_SceneFrameDuringFlight(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Scene scene(1080);
    scene.build();
    scene.display.setX(zorvath::ScreenSize::displayOffset.x);
    scene.display.setY(zorvath::ScreenSize::displayOffset.y);
    scene.stage.addChild(scene.display);
    zorvath::BallAnimator ball(scene.display, scene.tick, scene.sounds);
    platform::Renderer renderer;
    std::unique_ptr<platform::Window> window;
    try {
        window
            = std::make_unique<platform::Window>("bench", scene.stage.stageWidth(), scene.stage.stageHeight(), false);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }

    auto bowl = [&] {
        scene.display.varidovuzeBowl();
        scene.display.showBatsmanAnimation("Offdrive0", 1, "", false);
        scene.display.showTvVaridovuze();
        scene.display.tvBowloZoomIn();
        ball.playTimeline(zorvath::Timelines::C_1121, zorvath::BallType::PLAIN_BALL);
    };
    auto again = ball.timelineComplete.connect([&] { bowl(); });
    bowl();

    const std::vector<double> frames
        = timedFrames(state, scene, [&] { window->present(renderer.render(scene.stage)); });
    state.counters["median_ms"] = median(frames);
    state.counters["p99_ms"] = percentile(frames, 0.99);
    again.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_SceneFrameDuringFlight)->Unit(benchmark::kMillisecond)->Iterations(600);

// The TVs' part of a level's opening, over and over on the still scene at 1920 x 1080 or
// 3840 x 2160: the machine's face zooming in, its eye closing and opening as the pace changes,
// the zoom back out; each frame updated and composed. Every frame counts, the slowest too.
void BM_SceneFrameTvLevelOpening(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    scene.build();
    scene.display.setX(zorvath::ScreenSize::displayOffset.x);
    scene.display.setY(zorvath::ScreenSize::displayOffset.y);
    scene.stage.addChild(scene.display);
    // The face shown before the opening, as in the game.
    scene.display.showTvVaridovuze();
    platform::Renderer renderer;
    (void)renderer.render(scene.stage);

    constexpr int PACES[]
        = { zorvath::Constant::SPEED_FAST, zorvath::Constant::SPEED_MEDIUM, zorvath::Constant::SPEED_SLOW };
    int step = 0;
    int pace = 0;
    auto next = [&] {
        switch (step++ % 4) {
        case 0:
            scene.display.makeTvOpeningAhead(PACES[(pace + 1) % 3], zorvath::Constant::BOWLO_FRAME_STRAIGHT);
            scene.display.tvBowloZoomIn();
            break;
        case 1:
            scene.display.tvBowloCloseEye();
            break;
        case 2:
            pace = (pace + 1) % 3;
            scene.display.setVaridovuzeSpeedClosed(PACES[pace]);
            scene.display.tvBowloOpenEye();
            break;
        default:
            scene.display.setVaridovuzeSpeed(PACES[pace]);
            scene.display.setVaridovuzeExpression(zorvath::Constant::BOWLO_FRAME_STRAIGHT);
            scene.display.tvBowloZoomOut();
            break;
        }
    };
    auto again = scene.display.tvAnimationComplete().connect([&] { next(); });
    next();

    const std::vector<double> frames = timedFrames(
        state, scene, [&] { benchmark::DoNotOptimize(renderer.render(scene.stage)); }, true);
    state.counters["median_ms"] = median(frames);
    state.counters["p99_ms"] = percentile(frames, 0.99);
    state.counters["max_ms"] = percentile(frames, 1);
    // The images kept, and those made while shown rather than ahead.
    auto kept = [&] {
        double bytes = 0;
        double madeWhenShown = 0;
        for (const platform::DisplayObjectContainer* tv :
            { static_cast<platform::DisplayObjectContainer*>(scene.display.tvImagesLeft.get()),
                static_cast<platform::DisplayObjectContainer*>(scene.display.tvImagesRight.get()) }) {
            if (const auto* picture = dynamic_cast<const zorvath::TvPictureView*>(tv->getChildAt(0))) {
                bytes += static_cast<double>(picture->bytesKept());
                madeWhenShown += static_cast<double>(picture->imagesMadeWhenShown());
            }
        }
        return std::pair { bytes / (1024.0 * 1024.0), madeWhenShown };
    };
    state.counters["tv_images_made_when_shown"] = kept().second;
    state.counters["tv_images_MiB"] = kept().first;
    // Once the opening under way is over, and the face has changed in play.
    again.reset();
    bool over = false;
    auto rest = scene.display.tvAnimationComplete().connect([&] {
        if (step % 4 == 0)
            over = true;
        else
            next();
    });
    while (!over) {
        scene.fixedTick.dispatch(1.0 / 60.0);
        (void)renderer.render(scene.stage);
    }
    scene.display.tvImagesLeft->setVaridovuzeExpression(zorvath::Constant::BOWLO_FRAME_FROWN);
    scene.display.tvImagesRight->setVaridovuzeExpression(zorvath::Constant::BOWLO_FRAME_FROWN);
    (void)renderer.render(scene.stage);
    state.counters["tv_images_after_MiB"] = kept().first;
}
BENCHMARK(BM_SceneFrameTvLevelOpening)->Arg(1080)->Arg(2160)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
