// The whole game in a real window: each frame played by the autopilot, composed and presented
// as the game's own loop does it, paced at 60 frames a second. It needs an X server at least as
// large as the window, alone in its process, e.g.
//   xvfb-run -a -s "-screen 0 3840x2160x24" ./build/bench/zorvath_bench --benchmark_filter=BM_Window
// SDL_FRAMEBUFFER_ACCELERATION in the environment chooses the presenting path as for the game.
#ifdef ZORVATH_WHOLE_GAME_BENCH

#include "Autopilot.h"
#include "ScriptedPlayer.h"
#include "WholeGameFigures.h"
#include "display/GameDisplay.h"
#include "display/Stadium.h"
#include "platform/FramePacer.h"
#include "platform/Window.h"
#include "support/TempDirectory.h"

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace zorvath;
using namespace zorvath::autoplay;
using Clock = std::chrono::steady_clock;
using zorvath_bench::percentile;
using zorvath_bench::seedReturningPlayer;

constexpr std::string_view SPLASH = "states.game.Splash";
constexpr std::string_view GAME_STATS = "states.game.GameStats";
constexpr double FRAME_MS = 1000.0 / 60;
constexpr double SLOW_FRAME_MS = 50;

// The CPU time of the whole process so far, every thread, user and system.
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds
        = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// One variable of the environment set for a scope; what was there before (or its absence) is
// put back at its end, also when the scope is left by an exception.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value)
        : name_(name)
    {
        if (const char* before = std::getenv(name))
            before_ = before;
        setenv(name, value, 1);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment()
    {
        if (before_)
            setenv(name_, before_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> before_;
};

// Quits SDL's video system at the end of a scope, so the next benchmark starts it with its own driver.
struct VideoShutdown {
    VideoShutdown() = default;
    VideoShutdown(const VideoShutdown&) = delete;
    VideoShutdown& operator=(const VideoShutdown&) = delete;
    ~VideoShutdown() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// A window on the X display for the length of one benchmark; other benchmarks of the process
// ask for SDL's dummy driver. The driver named in the environment and SDL's video system are
// put back as they were when the window closes or cannot be made (members end in reverse order).
class RealWindow {
public:
    RealWindow(int width, int height)
        : driver_("SDL_VIDEODRIVER", "x11")
    {
        if (std::getenv("DISPLAY") == nullptr)
            throw std::runtime_error("needs an X display: run under xvfb-run");
        window_ = std::make_unique<platform::Window>("zorvath bench", width, height, false);
        if (window_->pixelWidth() != width || window_->pixelHeight() != height)
            throw std::runtime_error(
                "needs an X screen of at least " + std::to_string(width) + " x " + std::to_string(height));
    }

    [[nodiscard]] platform::Window& window() { return *window_; }

private:
    ScopedEnvironment driver_;
    VideoShutdown video_;
    std::unique_ptr<platform::Window> window_;
};

// One launch played in a window, a frame at a time at 60 Hz; each frame's work (the frame,
// its composing and presenting) is timed.
struct WindowedGame {
    WindowedGame(const platform::TempDirectory& dir, int width, int height)
        : screen(width, height)
        , player(quickOptions(dir.path(), width, height))
        , pilot(player)
    {
        pacer.start(Clock::now());
    }

    // One frame; its work in milliseconds.
    double frame()
    {
        const Clock::time_point start = Clock::now();
        pilot.play();
        screen.window().present(player.game().backend.render());
        const Clock::time_point end = Clock::now();
        std::this_thread::sleep_until(pacer.next(end));
        return std::chrono::duration<double, std::milli>(end - start).count();
    }

    RealWindow screen;
    ScriptedPlayer player;
    Autopilot pilot;
    platform::FramePacer pacer { 60 };
};

// The stadium's lighting and what of it is changing, for the list of late frames.
std::string stadiumLook(ScriptedPlayer& player)
{
    const GameDisplay* display = player.game().game().display();
    if (display == nullptr || !display->stadium)
        return {};
    const Stadium& stadium = *display->stadium;
    std::string look = "[" + stadium.state().value_or("none");
    if (stadium.background.playing())
        look += ", background fading";
    if (stadium.lighting.playing())
        look += ", lighting fading";
    return look + "]";
}

std::pair<int, int> screenOf(const benchmark::State& state)
{
    const int height = static_cast<int>(state.range(0));
    return { height * 16 / 9, height };
}

// A launch in a window for a returning player; none, the benchmark skipped, where no window opens.
std::unique_ptr<WindowedGame> openGame(benchmark::State& state, const platform::TempDirectory& dir)
{
    const auto [width, height] = screenOf(state);
    seedReturningPlayer(dir);
    try {
        return std::make_unique<WindowedGame>(dir, width, height);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
}

// The CPU the process spends on a frame of play: one iteration is one frame, with its time left
// over slept as the game's loop does.
void BM_WindowPlayFrame(benchmark::State& state)
{
    platform::TempDirectory dir;
    const std::unique_ptr<WindowedGame> game = openGame(state, dir);
    if (!game)
        return;
    game->pilot.buttons = { "playbtn", "resume" };
    while (!game->player.ballInPlay() && game->player.frame() < 36000)
        game->frame();
    std::vector<double> work;
    const double cpuStart = cpuSeconds();
    const Clock::time_point start = Clock::now();
    for (auto _ : state)
        work.push_back(game->frame());
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = cpuSeconds() - cpuStart;
    state.counters["cpu_ms_per_frame"] = cpu * 1000 / static_cast<double>(work.size());
    state.counters["cpu_percent"] = 100 * cpu / wall;
    state.counters["late_frames"]
        = static_cast<double>(std::count_if(work.begin(), work.end(), [](double ms) { return ms > FRAME_MS; }));
    state.counters["median_ms"] = percentile(work, 0.5);
    state.counters["p99_ms"] = percentile(work, 0.99);
}
BENCHMARK(BM_WindowPlayFrame)->Arg(1080)->Arg(2160)->Iterations(1800)->Unit(benchmark::kMillisecond);

// Every frame from the launch to the statistics screen of a whole game, then the settings
// screen opened and closed: the first frame after the splash and the longest one after it.
void BM_WindowWholeGameFrames(benchmark::State& state)
{
    const bool wholeGame = state.range(1) != 0;
    for (auto _ : state) {
        platform::TempDirectory dir;
        const std::unique_ptr<WindowedGame> game = openGame(state, dir);
        if (!game)
            return;
        ScriptedPlayer& player = game->player;
        game->pilot.slot = 10;
        game->pilot.buttons = { "playbtn", "nobtn", "cancel" };
        struct Logged {
            double ms;
            std::string state;
        };
        // Runs of frames over 16.7 ms in one state and one look of the stadium.
        struct LateRun {
            std::uint64_t first { 0 };
            std::uint64_t last { 0 };
            std::string doing;
            int frames { 0 };
            double longest { 0 };
        };
        std::vector<LateRun> late;
        std::vector<Logged> log;
        std::optional<double> firstAfterSplash;
        // The frame that enters each state, and the one after each tap on a screen, the slowest
        // of its kind: where a screen first shows.
        std::map<std::string, double> firstFrames;
        std::map<std::string, double> slowest;
        std::string entering;
        auto play = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                const std::string before(player.game().stateName());
                const double ms = game->frame();
                const std::string now(player.game().stateName());
                const std::string first = !entering.empty() ? std::exchange(entering, {}) : now != before ? now : "";
                if (!first.empty())
                    firstFrames[first] = std::max(firstFrames[first], ms);
                // The frame that leaves the splash enters the next screen: it counts.
                if (now == SPLASH)
                    continue;
                if (!firstAfterSplash)
                    firstAfterSplash = ms;
                slowest[now] = std::max(slowest[now], ms);
                log.push_back({ ms, now });
                if (ms > FRAME_MS) {
                    const std::string doing = now + " " + stadiumLook(player);
                    const std::uint64_t frame = player.frame();
                    if (late.empty() || late.back().doing != doing || frame > late.back().last + 60)
                        late.push_back({ frame, frame, doing });
                    LateRun& run = late.back();
                    run.last = frame;
                    ++run.frames;
                    run.longest = std::max(run.longest, ms);
                }
            }
        };
        while (player.game().stateName() == SPLASH && player.frame() < 1000)
            play(1);
        if (wholeGame) {
            while (player.game().stateName() != GAME_STATS && player.frame() < 200000)
                play(1);
            // The screens' buttons are tapped here from now on.
            game->pilot.buttons.clear();
            play(120);
            if (!player.tapNamed("settingsbtn"))
                state.SkipWithError("no settings button on the statistics screen");
            entering = "settings opened";
            play(120);
            player.tapNamed("backbtn");
            entering = "settings closed";
        }
        play(120);

        std::vector<double> times;
        for (const Logged& frame : log)
            times.push_back(frame.ms);
        const auto longest
            = std::max_element(log.begin(), log.end(), [](const auto& a, const auto& b) { return a.ms < b.ms; });
        state.counters["first_after_splash_ms"] = firstAfterSplash.value_or(0);
        state.counters["longest_ms"] = longest != log.end() ? longest->ms : 0;
        state.counters["over_50ms"] = static_cast<double>(
            std::count_if(times.begin(), times.end(), [](double ms) { return ms > SLOW_FRAME_MS; }));
        state.counters["median_ms"] = percentile(times, 0.5);
        state.counters["frames"] = static_cast<double>(times.size());
        state.counters["late_frames"]
            = static_cast<double>(std::count_if(times.begin(), times.end(), [](double ms) { return ms > FRAME_MS; }));
        if (longest != log.end())
            std::fprintf(
                stderr, "longest frame after the splash: %.1f ms in %s\n", longest->ms, longest->state.c_str());
        for (const auto& [name, ms] : firstFrames)
            std::fprintf(stderr, "  first frame of %s: %.1f ms\n", name.c_str(), ms);
        for (const auto& [name, ms] : slowest)
            std::fprintf(stderr, "  slowest frame in %s: %.1f ms\n", name.c_str(), ms);
        for (const LateRun& run : late)
            std::fprintf(stderr, "  late: frames %llu-%llu, %d over %.1f ms, longest %.1f ms: %s\n",
                static_cast<unsigned long long>(run.first), static_cast<unsigned long long>(run.last), run.frames,
                FRAME_MS, run.longest, run.doing.c_str());
    }
}
BENCHMARK(BM_WindowWholeGameFrames)
    ->Args({ 1080, 1 })
    ->Args({ 2160, 1 })
    ->Args({ 1080, 0 })
    ->Args({ 2160, 0 })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

#endif
