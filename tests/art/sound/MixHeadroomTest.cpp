#include "art/sound/SynthesisedSoundSource.h"
#include "platform/MixLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zorvath::art {
namespace {

double peakOf(const std::vector<std::int16_t>& samples)
{
    int peak = 0;
    for (const std::int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / 32768.0;
}

// The most the game stacks at one moment: a six at a level start with the evil eye on, the
// crowd's bed under it all. Mixed as SDL_mixer mixes (each sound added at full volume, clamped
// to 16 bits), then through the device's limiter in its buffers of 1024 frames: the mix stays
// at or under -3 dB of full scale.
TEST(MixHeadroom, TheWorstStackOfSoundsComesOutUnderTheCeiling)
{
    const SynthesisedSoundSource source;
    std::vector<std::int16_t> mix(2 * 44100 * 2, 0);
    for (const char* soundType : { "CrowdAmbient", "BowloEvilEye", "CrowdSurprised", "SpotlightsOnOff", "BowloBlink",
             "HitBig", "CrowdBigCheer", "FlamingBall", "StumpsHit" }) {
        const auto sound = source.makeSound(soundType);
        ASSERT_EQ(sound->channels, 2);
        for (std::size_t i = 0; i < std::min(mix.size(), sound->samples.size()); ++i)
            mix[i] = static_cast<std::int16_t>(std::clamp(mix[i] + sound->samples[i], -32768, 32767));
    }
    const double stacked = peakOf(mix);
    platform::MixLimiter limiter(44100, 2);
    for (std::size_t at = 0; at < mix.size(); at += 2048)
        limiter.process(mix.data() + at, std::min<std::size_t>(1024, (mix.size() - at) / 2));
    const double limited = peakOf(mix);
    std::printf(
        "the stack peaks at %.1f dBFS, %.1f dBFS once limited\n", 20 * std::log10(stacked), 20 * std::log10(limited));
    EXPECT_GT(stacked, platform::MixLimiter::CEILING) << "the stack is not one the limiter has to hold";
    EXPECT_LE(20 * std::log10(limited), -3.0);
}

} // namespace
} // namespace zorvath::art
