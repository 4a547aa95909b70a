// The game is played headless through the test support, which is built with the tests.
#ifdef ZORVATH_WHOLE_GAME_BENCH

#include "WholeGameFigures.h"
#include "support/HeadlessGame.h"
#include "support/TempDirectory.h"

#include "platform/Renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using zorvath_bench::percentile;

// Every frame of the splash as the game composes it, at the screen size given: the time of each
// render, and how many renders had the renderer's cached picture cut short (and so drawn again
// from the bottom). With
// ZORVATH_SPLASH_FRAME_LOG set every frame is printed (frame, ms, cached layers).
void BM_SplashFrames(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const bool log = std::getenv("ZORVATH_SPLASH_FRAME_LOG") != nullptr;
    for (auto _ : state) {
        platform::TempDirectory dir;
        zorvath::HeadlessGame::Options options;
        options.width = width;
        options.height = height;
        zorvath::HeadlessGame app(dir.path(), options);
        platform::Renderer renderer;
        std::vector<double> times;
        int rebuilds = 0;
        std::size_t cachedBefore = 0;
        while (app.stateName() == "states.game.Splash" && app.frame() < 1000) {
            app.step();
            const auto start = Clock::now();
            renderer.render(app.stage);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            times.push_back(ms);
            if (times.size() > 1 && renderer.cachedLayers() < cachedBefore)
                ++rebuilds;
            cachedBefore = renderer.cachedLayers();
            if (log)
                std::fprintf(stderr, "%zu %.2f %zu\n", times.size(), ms, renderer.cachedLayers());
        }
        state.counters["frames"] = static_cast<double>(times.size());
        state.counters["first_ms"] = times.empty() ? 0 : times.front();
        times.erase(times.begin(), times.begin() + std::min<std::ptrdiff_t>(1, std::ssize(times)));
        state.counters["median_ms"] = percentile(times, 0.5);
        state.counters["p90_ms"] = percentile(times, 0.9);
        state.counters["longest_after_first_ms"] = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
        // From 1 s on the game beneath the splash is ready: what is left is the splash's own life.
        const auto settled = times.begin() + std::min<std::ptrdiff_t>(59, std::ssize(times));
        state.counters["longest_from_1s_ms"] = settled == times.end() ? 0 : *std::max_element(settled, times.end());
        state.counters["cache_shrinks"] = rebuilds;
    }
}
BENCHMARK(BM_SplashFrames)->Args({ 1920, 1080 })->Args({ 3840, 2160 })->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

#endif
