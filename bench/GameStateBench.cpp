/*
 * Times GameState::processDelivery against stores in a temporary directory, with analytics that
 * discard every call. A fixed cycle of eight balls is fed in and only the call itself is measured;
 * a game that runs out of lives is ended and restarted outside the timed span. The collected times
 * are then sorted for the reported figures.
 */
#include "data/Analytics.h"
#include "data/StoreManager.h"
#include "model/Delivery.h"
#include "model/GameState.h"
#include "platform/AnalyticsService.h"
#include "platform/Signal.h"
#include "support/TempDirectory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

class SilentAnalytics final : public platform::AnalyticsService {
public:
    void start(const std::string&, const std::string&) override { }
    void logEvent(const std::string&, const platform::AnalyticsParameters&) override { }
    void logError(const std::string&, const std::string&) override { }
};

// One ball's end as the after-ball state runs it, inside a frame: every stored value the ball
// changes is written to the file in one transaction. Median, 99th percentile and worst of 1,000
// balls.
void BM_GameStateProcessDelivery(benchmark::State& state)
{
    platform::TempDirectory dir;
    SilentAnalytics service;
    zorvath::Analytics analytics(service);
    // The connection is reached through the class, not an object, so any left by an earlier
    // benchmark in this binary is reset before the stores are set up on this directory.
    zorvath::StoreBase::resetConnection();
    zorvath::StoreManager stores(dir.path(), analytics);
    stores.init();
    platform::Signal<double> fixedTick;
    zorvath::GameState game(stores, fixedTick, analytics);
    game.reset();
    game.startGame();

    const struct {
        int score;
        bool out;
    } pattern[] = { { 6, false }, { 4, false }, { 0, false }, { 6, false }, { 2, false }, { 0, true }, { 3, false },
        { 6, false } };
    std::vector<double> seconds;
    seconds.reserve(1000);
    std::size_t next = 0;
    zorvath::Delivery ball;
    for (auto _ : state) {
        ball.shotScore = pattern[next % std::size(pattern)].score;
        ball.isOut = pattern[next % std::size(pattern)].out;
        ++next;
        const auto start = std::chrono::steady_clock::now();
        game.processDelivery(ball);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        // UseManualTime makes the library take this span instead of its own clock, so the restart
        // below costs nothing in the results.
        state.SetIterationTime(took.count());
        seconds.push_back(took.count());
        if (game.lives == 0) {
            game.endGame();
            game.reset();
            game.startGame();
        }
    }
    std::sort(seconds.begin(), seconds.end());
    // With 1,000 sorted times the median is index 500 and the 99th percentile index 990.
    state.counters["median_us"] = seconds[seconds.size() / 2] * 1e6;
    state.counters["p99_us"] = seconds[seconds.size() * 99 / 100] * 1e6;
    state.counters["worst_us"] = seconds.back() * 1e6;
    // upper_bound finds the first time above 1 ms, so a ball of exactly 1 ms is not counted.
    state.counters["over_1ms"]
        = static_cast<double>(seconds.end() - std::upper_bound(seconds.begin(), seconds.end(), 1e-3));
    zorvath::StoreBase::resetConnection();
}
BENCHMARK(BM_GameStateProcessDelivery)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
