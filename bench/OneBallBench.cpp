#include "AllocationCounter.h"

#include "config/Level.h"
#include "config/LevelTypeIds.h"
#include "config/Strokes.h"
#include "model/Delivery.h"
#include "states/NullState.h"
#include "states/delivery/BallApproaching.h"
#include "support/FlowFixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using zorvath::Strokes;

// One whole ball from the wind-up to the end of the delivery, frame by frame on the manual
// clock at 60 frames a second, not rendered: a slow ball on level 3 hit for six at perfect
// timing, the stadium's animations running as in play. The game display is built once; each
// ball runs on the pool's one manager. Allocations are counted for the whole ball and for the
// frame whose after-ball step writes the ball to the database.
void BM_OneBallFromWindUpToEnd(benchmark::State& state)
{
    zorvath_test_support::FlowFixture game;
    game.soundManager.setVolume(0);
    zorvath::DeliveryManagerProvider& pool = game.deliveries();
    game.playLevel(zorvath::LevelTypeIds::standard_slow, 3);

    std::uint64_t writeFrameAllocations = 0;
    std::uint64_t ballAllocations = 0;
    std::vector<double> seconds;
    for (auto _ : state) {
        if (game.gameState->lives == 0 || game.gameState->level > 20)
            game.playLevel(zorvath::LevelTypeIds::standard_slow, 3);
        const std::uint64_t ballStart = zorvath_bench::allocationCount();
        const auto start = std::chrono::steady_clock::now();

        zorvath::DeliveryManager& manager = pool.newDeliveryManager();
        game.random.pushIndex(1, 11); // 1122: the left shot meets the bat
        manager.startNewDelivery();
        bool pressed = false;
        bool writing = false;
        const platform::Connection watching = manager.fsm.stateChanged.connect(
            [&](const engine::StateChange& change) { writing = change.current == "states.delivery.BowlComplete"; });
        while (!manager.fsm.currentIs<zorvath::NullState>()) {
            const zorvath::Delivery& ball = manager.delivery;
            if (!pressed && manager.fsm.currentIs<zorvath::BallApproaching>()
                && ball.ballTimePassed >= ball.ballEntersHitWindow + 4.8 / Strokes::SLOTS_PER_SECOND) {
                pressed = true;
                game.tapShot(Strokes::SHOT_LEFT);
            }
            const std::uint64_t frameStart = zorvath_bench::allocationCount();
            game.step();
            if (writing) {
                writeFrameAllocations += zorvath_bench::allocationCount() - frameStart;
                writing = false;
            }
        }

        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        seconds.push_back(took.count());
        ballAllocations += zorvath_bench::allocationCount() - ballStart;
    }
    std::sort(seconds.begin(), seconds.end());
    const auto balls = static_cast<double>(seconds.size());
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1e3;
    state.counters["allocs/ball"] = static_cast<double>(ballAllocations) / balls;
    state.counters["allocs in the write frame"] = static_cast<double>(writeFrameAllocations) / balls;
    state.counters["managers"] = static_cast<double>(pool.all().size());
}
BENCHMARK(BM_OneBallFromWindUpToEnd)->Iterations(100)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
