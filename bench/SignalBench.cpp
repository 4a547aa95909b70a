/*
 * Times one signal dispatch to ten listeners, each adding the tick's seconds to its own total;
 * they are registered before timing starts, so only dispatching is measured.
 */
#include "platform/Signal.h"

#include <benchmark/benchmark.h>

namespace {

struct Counter : platform::Subscriber {
    double total { 0 };
    void onTick(double seconds) { total += seconds; }
};

void BM_SignalDispatchTenListeners(benchmark::State& state)
{
    platform::Signal<double> tick;
    Counter counters[10];
    for (Counter& c : counters)
        tick.add(&c, &Counter::onTick);
    for (auto _ : state)
        tick.dispatch(1.0 / 60.0);
    benchmark::DoNotOptimize(counters[0].total);
}
BENCHMARK(BM_SignalDispatchTenListeners);

} // namespace
