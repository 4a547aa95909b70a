// The whole game's figures, played headless through the scripted player at 1920 x 1080.
#ifdef ZORVATH_WHOLE_GAME_BENCH

#include "Autopilot.h"
#include "ProcessMemory.h"
#include "ScriptedPlayer.h"
#include "WholeGameFigures.h"
#include "data/Id.h"
#include "flow/WholeGame.h"
#include "model/GameState.h"
#include "support/TempDirectory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

namespace {

using namespace zorvath;
using namespace zorvath::autoplay;
using Clock = std::chrono::steady_clock;
using zorvath_bench::percentile;
using zorvath_bench::seedReturningPlayer;

constexpr std::string_view START_GAME = "states.game.StartGame";

PlayerOptions fullHd(const platform::TempDirectory& dir, bool realSounds)
{
    PlayerOptions options = quickOptions(dir.path(), 1920, 1080);
    options.realSounds = realSounds;
    return options;
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One frame of the game while a ball is in play, composed as the window would show it.
void BM_WholeGameInPlayFrame(benchmark::State& state)
{
    platform::TempDirectory dir;
    seedReturningPlayer(dir);
    ScriptedPlayer player(fullHd(dir, false));
    Autopilot pilot(player);
    if (!pilot.playUntil([&] { return player.ballInPlay().has_value(); }, 36000)) {
        state.SkipWithError("no ball came");
        return;
    }
    std::vector<double> frames;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        pilot.play();
        player.game().backend.render();
        const double elapsed = millisecondsSince(start);
        if (player.ballInPlay())
            frames.push_back(elapsed);
    }
    if (!frames.empty()) {
        state.counters["median_ms"] = percentile(frames, 0.5);
        state.counters["p99_ms"] = percentile(frames, 0.99);
        state.counters["ball_frames"] = static_cast<double>(frames.size());
    }
}
BENCHMARK(BM_WholeGameInPlayFrame)->Iterations(3000)->Unit(benchmark::kMillisecond);

// From the launch to the front screen, frames run back to back: the work the splash must hide.
void BM_WholeGameStartUp(benchmark::State& state)
{
    for (auto _ : state) {
        platform::TempDirectory dir;
        seedReturningPlayer(dir);
        const Clock::time_point start = Clock::now();
        ScriptedPlayer player(fullHd(dir, false));
        while (player.game().stateName() != START_GAME && player.frame() < 1000)
            player.step();
        const double elapsed = millisecondsSince(start);
        state.SetIterationTime(elapsed / 1000);
        state.counters["frames"] = static_cast<double>(player.frame());
        state.counters["to_front_screen_ms"] = elapsed;
    }
}
BENCHMARK(BM_WholeGameStartUp)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// The most memory resident at once over a whole game: launch, one game to its statistics.
void BM_WholeGamePeakMemory(benchmark::State& state)
{
    for (auto _ : state) {
        // Writing 5 starts the process's peak again from what it holds now.
        std::ofstream("/proc/self/clear_refs") << "5";
        const std::uint64_t before = residentBytes();
        platform::TempDirectory dir;
        seedReturningPlayer(dir);
        ScriptedPlayer player(fullHd(dir, true));
        Autopilot pilot(player);
        // Late shots: wickets come soon, as in the whole-game test.
        pilot.slot = 10;
        pilot.buttons = { "playbtn", "nobtn", "cancel" };
        const bool over = pilot.playUntil([&] { return player.game().stateName() == "states.game.GameStats"; }, 200000);
        state.counters["peak_MB"] = static_cast<double>(peakResidentBytes()) / 1e6;
        state.counters["before_MB"] = static_cast<double>(before) / 1e6;
        state.counters["frames"] = static_cast<double>(player.frame());
        if (!over)
            state.SkipWithError("the game did not end");
    }
}
BENCHMARK(BM_WholeGamePeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

#endif
