/*
 * Times one frame of a TickProvider driving three state machines, one on each of its absolute,
 * fixed and plain ticks. Registration and start come before the timed loop.
 */
#include "engine/events/TickProvider.h"
#include "engine/fsm/StateMachine.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class Idle : public engine::State {
public:
    void update(double seconds) override { total += seconds; }
    [[nodiscard]] std::string_view qualifiedName() const override { return "bench.Idle"; }
    double total { 0 };
};

// One frame: a clock reading and the three ticks, each heard by a state machine.
void BM_TickProviderFrameThreeMachines(benchmark::State& state)
{
    platform::Signal<> enterFrame;
    platform::ManualClock clock;
    engine::TickProvider ticks(enterFrame, clock);
    engine::StateMachine machines[3];
    for (engine::StateMachine& machine : machines) {
        // Each machine gets an Idle of its own, so no total is shared between them.
        machine.primeStates(std::make_shared<Idle>());
        machine.changeState<Idle>();
    }
    ticks.addAbsolute(&machines[0], &engine::StateMachine::update);
    ticks.addFixed(&machines[1], &engine::StateMachine::update);
    ticks.add(&machines[2], &engine::StateMachine::update);
    ticks.start();
    for (auto _ : state) {
        // The clock is moved before the signal, so every frame finds the same step of time passed.
        clock.advance(16);
        enterFrame.dispatch();
    }
    benchmark::DoNotOptimize(machines[2].currentState());
}
BENCHMARK(BM_TickProviderFrameThreeMachines);

} // namespace
