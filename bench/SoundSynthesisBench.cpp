#include "art/sound/SoundBank.h"
#include "art/sound/SynthesisedSoundSource.h"

#include <benchmark/benchmark.h>

namespace {

// Every sound type synthesised once, on one core, as the game does at start-up on its worker.
void BM_SynthesiseEverySound(benchmark::State& state)
{
    const zorvath::art::SynthesisedSoundSource source;
    for (auto _ : state) {
        zorvath::art::SoundBank bank = zorvath::art::makeSoundBank(source);
        benchmark::DoNotOptimize(bank);
    }
}
BENCHMARK(BM_SynthesiseEverySound)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
