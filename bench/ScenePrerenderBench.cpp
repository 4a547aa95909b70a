/*
 * Converts the scene's art to bitmaps for a given screen height, symbol by symbol, and reports the
 * memory of the results, the slowest symbol and the number rendered. Timelines go through the clip
 * converter and a shared packing, while stills become single images whose sizes are added up.
 */
#include "art/ArtCatalogue.h"
#include "engine/display/BitmapConverters.h"
#include "engine/display/FramePacking.h"
#include "platform/TimelineClip.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

namespace {

// The scene symbols the game pre-renders at start-up, with the frame rate of the timelines
// (0 for stills) and how many times each is rendered (the machine's faces once per pace).
struct Prerendered {
    std::string_view name;
    double frameRate;
    int copies;
};

// With every name in the catalogue a pass renders 44 symbols: 36 entries, four of them three
// times.
constexpr Prerendered SCENE[] = {
    { "TouchControlButtonLeft", 0, 1 },
    { "TouchControlButtonRight", 0, 1 },
    { "TouchControlButtonPressedLeft", 0, 1 },
    { "TouchControlButtonPressedRight", 0, 1 },
    { "TouchControlButtonPlay", 0, 1 },
    { "Varidovuze", 0, 1 },
    { "VaridovuzeFace", 30, 3 },
    { "VaridovuzeFaceBlackout", 30, 3 },
    { "VaridovuzeFaceClosing", 30, 3 },
    { "VaridovuzeFaceOpening", 30, 3 },
    { "VaridovuzeMeter", 30, 1 },
    { "VaridovuzeBulge", 30, 1 },
    { "VaridovuzeFunnel", 30, 1 },
    { "PitchLines", 0, 1 },
    { "PitchLineLights", 30, 1 },
    { "Praco", 30, 1 },
    { "TVScreenLeft", 0, 1 },
    { "TVScreenRight", 0, 1 },
    { "Cut0", 48, 1 },
    { "Glance0", 48, 1 },
    { "Hook0", 48, 1 },
    { "Offdrive0", 48, 1 },
    { "Pull0", 48, 1 },
    { "Swab0", 48, 1 },
    { "Sweep0", 48, 1 },
    { "Stance", 24, 1 },
    { "Wave", 24, 1 },
    { "BatsmanShadow", 0, 1 },
    { "Stumps", 30, 1 },
    { "SightScreen", 0, 1 },
    { "Background", 0, 1 },
    { "Spotlights", 0, 1 },
    { "Blackout", 0, 1 },
    { "SpotlightFlare", 0, 1 },
    { "Floodlights", 0, 1 },
    { "Laser", 0, 1 },
};

std::uint64_t bytesOf(const platform::BitmapData& image)
{
    // Four bytes a pixel, widened to 64 bits before multiplying so that a large image cannot
    // overflow a narrower type: 200 × 100 pixels give 80,000.
    return static_cast<std::uint64_t>(image.width()) * static_cast<std::uint64_t>(image.height()) * 4;
}

// One pass of start-up pre-rendering at the art scale of a screen `height` pixels tall.
// Counts the memory the cached images take (shared images once) and the slowest single symbol.
void BM_PrerenderScene(benchmark::State& state)
{
    // Scale 1 corresponds to a height of 410, so 1080 gives about 2.63 and 2160 about 5.27.
    const double scale = static_cast<double>(state.range(0)) / 410.0;
    const auto& catalogue = zorvath::art::ArtCatalogue::standard();
    std::uint64_t cachedBytes = 0;
    double slowestMs = 0;
    int symbols = 0;
    for (auto _ : state) {
        // Reset for each pass, so the counters hold the last pass and not the sum of three;
        // slowestMs is kept across passes and is the worst of them all.
        cachedBytes = 0;
        symbols = 0;
        engine::FramePacking packing;
        std::vector<engine::BitmapFrames> kept;
        for (const Prerendered& entry : SCENE) {
            // A name the catalogue lacks is skipped without an error and is left out of the
            // symbols count.
            if (!catalogue.has(entry.name))
                continue;
            for (int copy = 0; copy < entry.copies; ++copy) {
                const auto started = std::chrono::steady_clock::now();
                auto art = catalogue.create(entry.name);
                auto* clip = dynamic_cast<platform::TimelineClip*>(art.get());
                // An entry with a frame rate whose art is not a TimelineClip also takes the still
                // path and yields one image.
                if (entry.frameRate > 0 && clip != nullptr) {
                    // Packed as the players keep them; shared images are counted once.
                    engine::BitmapFrames frames = engine::convertClipToBitmaps(*clip, entry.frameRate, scale, scale);
                    packing.pack(frames);
                    kept.push_back(std::move(frames));
                } else {
                    const engine::BitmapFrame frame = engine::convertDisplayObjectToBitmap(*art, scale, scale);
                    if (frame.bitmapData)
                        cachedBytes += bytesOf(*frame.bitmapData);
                }
                // The span covers creating the art, converting it and, for clips, packing it.
                const double ms
                    = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
                slowestMs = std::max(slowestMs, ms);
                ++symbols;
            }
        }
        // Read while kept still holds the clips' frames, hence before the clear; the stills were
        // added one by one above.
        cachedBytes += packing.liveBytes();
        kept.clear();
    }
    state.counters["cached_MiB"] = static_cast<double>(cachedBytes) / (1024.0 * 1024.0);
    state.counters["slowest_symbol_ms"] = slowestMs;
    state.counters["symbols"] = symbols;
}
BENCHMARK(BM_PrerenderScene)->Arg(1080)->Arg(1440)->Arg(2160)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
