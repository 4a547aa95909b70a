#include "platform/MixLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

constexpr int RATE = 44100;

// Interleaved stereo: a sine of `amplitude` (full-scale units) in both channels, `seconds` long.
std::vector<std::int16_t> sine(double amplitude, double frequency, double seconds)
{
    std::vector<std::int16_t> out;
    const auto frames = static_cast<std::size_t>(seconds * RATE);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v = static_cast<std::int16_t>(std::lround(
            amplitude * 32767 * std::sin(2 * 3.14159265358979 * frequency * static_cast<double>(i) / RATE)));
        out.push_back(v);
        out.push_back(v);
    }
    return out;
}

// Runs the limiter over `samples` in the mixer's buffers of `block` frames (the last one shorter).
std::vector<std::int16_t> limited(std::vector<std::int16_t> samples, std::size_t block = 1024)
{
    MixLimiter limiter(RATE, 2);
    for (std::size_t at = 0; at < samples.size(); at += block * 2)
        limiter.process(samples.data() + at, std::min(block, (samples.size() - at) / 2));
    return samples;
}

double peakOf(const std::vector<std::int16_t>& samples)
{
    int peak = 0;
    for (const std::int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / 32768.0;
}

TEST(MixLimiter, PassesAMixUnderTheCeilingUntouchedButLate)
{
    const std::vector<std::int16_t> quiet = sine(0.69, 440, 0.3);
    const std::vector<std::int16_t> out = limited(quiet, 700);
    const std::size_t late = MixLimiter(RATE, 2).latencyFrames() * 2;
    ASSERT_GT(late, 0u);
    EXPECT_TRUE(std::all_of(
        out.begin(), out.begin() + static_cast<std::ptrdiff_t>(late), [](std::int16_t s) { return s == 0; }));
    EXPECT_TRUE(std::equal(out.begin() + static_cast<std::ptrdiff_t>(late), out.end(), quiet.begin()));
}

TEST(MixLimiter, NeverPassesTheCeilingWhateverStacksAndEasesBackAfterwards)
{
    // A mix at full scale, a lone clipped sample, a sudden jump from silence, in buffers of
    // every size: none comes out above the ceiling.
    std::vector<std::int16_t> spike(2 * RATE / 10, 0);
    spike[2 * 1000] = 32767;
    spike[2 * 1000 + 1] = -32768;
    std::vector<std::int16_t> jump(2 * RATE / 10, 0);
    std::fill(jump.begin() + 2 * 2000, jump.end(), std::int16_t { -32768 });
    for (const auto& input : { sine(1.0, 90, 0.5), sine(1.0, 5000, 0.2), spike, jump }) {
        for (const std::size_t block : { 1, 37, 1024, 4096 })
            EXPECT_LE(peakOf(limited(input, block)), MixLimiter::CEILING) << block;
    }

    // A loud burst, then quiet again: the gain comes back to where the quiet part passes
    // whole within a second, and it never steps, so the sine stays a sine.
    std::vector<std::int16_t> burst = sine(1.0, 440, 0.2);
    const std::vector<std::int16_t> after = sine(0.5, 440, 1.0);
    burst.insert(burst.end(), after.begin(), after.end());
    const std::vector<std::int16_t> out = limited(burst);
    EXPECT_LE(peakOf(out), MixLimiter::CEILING);
    const std::size_t late = MixLimiter(RATE, 2).latencyFrames() * 2;
    const std::size_t end = out.size();
    EXPECT_TRUE(std::equal(
        out.end() - RATE / 10 * 2, out.end(), burst.begin() + static_cast<std::ptrdiff_t>(end - late - RATE / 10 * 2)));
    // A 440 Hz sine at full scale moves at most 2 pi 440 / 44100 of full scale a sample.
    for (std::size_t i = 2; i < out.size(); i += 2)
        EXPECT_LE(std::abs(out[i] - out[i - 2]), 2100) << i;
}

TEST(MixLimiter, RejectsAFormatItCannotLimit)
{
    EXPECT_THROW(MixLimiter(0, 2), std::invalid_argument);
    EXPECT_THROW(MixLimiter(RATE, 0), std::invalid_argument);
    EXPECT_THROW(MixLimiter(RATE, 2, 0.0), std::invalid_argument);
    EXPECT_THROW(MixLimiter(RATE, 2, 1.5), std::invalid_argument);
}

} // namespace
} // namespace platform
