/*
 * Synthesises the sounds and measures the resulting samples: length, peak, loop joins,
 * repeatability, format and energy. Samples are scaled to full-scale units by the small helpers
 * first, and the limits come either from a table of lengths or from the sound's own interior, as
 * with the loop joins. No recorded reference audio is involved, so a sound may be redesigned
 * freely as long as it keeps within these measures.
 */
#include "art/sound/SoundSynthesis.h"
#include "art/sound/SoundBank.h"
#include "art/sound/SoundCatalogue.h"
#include "art/sound/SynthesisedSoundSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zorvath::art {
namespace {

constexpr double FULL_SCALE = 32767.0;

double peakOf(const platform::PcmSound& sound)
{
    // Held as an int because the lowest sample, -32768, has a magnitude that 16 bits cannot hold.
    int peak = 0;
    for (const std::int16_t s : sound.samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / FULL_SCALE;
}

std::vector<double> channelOf(const platform::PcmSound& sound, int channel)
{
    std::vector<double> out;
    // Channels are interleaved, so channel 1 of a stereo sound is read from samples 1, 3, 5 and so
    // on.
    for (std::size_t i = static_cast<std::size_t>(channel); i < sound.samples.size();
         i += static_cast<std::size_t>(sound.channels))
        out.push_back(sound.samples[i] / FULL_SCALE);
    return out;
}

// The stretch must not be empty, since its length is the divisor, and must end within x.
double rms(const std::vector<double>& x, std::size_t begin, std::size_t end)
{
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i)
        sum += x[i] * x[i];
    return std::sqrt(sum / static_cast<double>(end - begin));
}

// Both limits are inclusive. BowloPrepare, for example, may last from 38 / 30 to 42 / 30 s, about
// 1.27 to 1.4 s.
struct LengthRule {
    const char* soundType;
    double minSeconds;
    double maxSeconds;
};

// "Short" impacts get a second at most; the rest last as long as the moments they accompany.
constexpr LengthRule LENGTH_RULES[] = {
    { "CrowdAmbient", 2.0, 30.0 },
    { "SuperSixtySecsMusic", 2.0, 30.0 },
    { "BowloEvilEye", 0.5, 30.0 },
    { "BallBounce", 0.02, 0.2 },
    { "FlamingBall", 0.25, 0.35 },
    { "BowloPrepare", 38 / 30.0, 42 / 30.0 },
    { "BowloRelease", 0.05, 0.3 },
    { "BowloBlink", 0.2, 0.4 },
    { "Hit", 0.05, 1.0 },
    { "HitBig", 0.05, 1.0 },
    { "HitThickEdge", 0.05, 1.0 },
    { "HitSuperball", 0.05, 1.0 },
    { "HitSuperballBig", 0.05, 1.2 },
    { "HitGolfBall", 0.05, 1.0 },
    { "HitBaseball", 0.05, 1.0 },
    { "HitMiss", 0.05, 0.3 },
    { "BodyBlow", 0.05, 1.0 },
    { "CrowdBigCheer", 2.0, 3.0 },
    { "CrowdCheer", 1.5, 3.0 },
    { "CrowdBoo", 1.5, 2.5 },
    { "CrowdSurprised", 1.0, 2.0 },
    { "CrowdCountdown10", 9.5, 10.5 },
    { "SuperSixtySecsEnd", 1.0, 2.0 },
    { "SpotlightsOnOff", 0.3, 0.6 },
    { "StumpsHit", 0.4, 0.6 },
    { "TvSmash", 0.8, 1.2 },
    { "Teleport", 0.8, 1.2 },
    { "ElecticitySpark", 0.8, 1.2 },
    { "BaseballCottoncandy", 0.5, 2.5 },
    { "BaseballOrgan", 0.5, 2.5 },
    { "BaseballPeanuts", 0.5, 2.5 },
    { "BaseballTrumpets", 0.5, 2.5 },
    { "BaseballHotDog", 0.5, 2.5 },
    { "CrowdLaughing", 0.5, 3.0 },
};

TEST(SoundSynthesis, EverySoundHasItsLengthAndLeavesHeadroom)
{
    const SoundBank bank = makeSoundBank(SynthesisedSoundSource());
    // Equal sizes, together with finding each row's name below, mean that the table and the bank
    // hold the same types. A new catalogue sound therefore needs a row in the table.
    ASSERT_EQ(bank.size(), std::size(LENGTH_RULES));
    for (const LengthRule& rule : LENGTH_RULES) {
        SCOPED_TRACE(rule.soundType);
        const auto found = bank.find(rule.soundType);
        ASSERT_NE(found, bank.end());
        const platform::PcmSound& sound = *found->second;
        EXPECT_EQ(sound.sampleRate, 44100);
        EXPECT_EQ(sound.channels, 2);
        EXPECT_EQ(sound.samples.size() % 2, 0u);
        EXPECT_GE(sound.durationSeconds(), rule.minSeconds);
        EXPECT_LE(sound.durationSeconds(), rule.maxSeconds);
        // Headroom for the mixer, yet clearly audible.
        EXPECT_LE(peakOf(sound), 0.5 + 1 / FULL_SCALE);
        EXPECT_GE(peakOf(sound), 0.1);
    }
}

TEST(SoundSynthesis, MachineSoundsLastAsLongAsTheirArt)
{
    struct Case {
        int meterFrames;
        int eyeClosingFrames;
    };
    // N frames at 30 a second span N - 1 intervals: 41 meter frames give 40 / 30 = 1.333 s and 10
    // closing frames give 9 / 30 = 0.3 s.
    for (const Case c : { Case { 16, 7 }, Case { 41, 10 }, Case { 58, 13 } }) {
        SCOPED_TRACE(c.meterFrames);
        const SynthesisedSoundSource source({ 44100, 2 }, { c.meterFrames, c.eyeClosingFrames });
        // One sample of tolerance, as a length can only be a whole number of samples.
        const double frame = 1.0 / 44100;
        EXPECT_NEAR(source.makeSound("BowloPrepare")->durationSeconds(), (c.meterFrames - 1) / 30.0, frame);
        EXPECT_NEAR(source.makeSound("BowloBlink")->durationSeconds(), (c.eyeClosingFrames - 1) / 30.0, frame);
    }
}

TEST(SoundSynthesis, MusicLoopIsCutOnWholeBars)
{
    const double bar = 60.0 / SUPER_SIXTY_SECS_MUSIC_BPM * SUPER_SIXTY_SECS_MUSIC_BEATS_PER_BAR;
    // A bar need not be a whole number of samples, and the rounding differs from rate to rate.
    for (const int rate : { 44100, 48000, 22050 }) {
        const AudioClip music = makeSuperSixtySecsMusic(rate, {});
        const double bars = music.seconds() / bar;
        // Without this an empty clip would pass the next check, as zero bars is also a whole
        // number.
        EXPECT_GE(bars, 1.0) << rate;
        // Both sides are scaled back to samples, so the tolerance is one sample over the whole
        // loop and not a fraction of a bar.
        EXPECT_NEAR(bars * bar * rate, std::round(bars) * bar * rate, 1.0) << rate;
    }
}

// The join of a loop must be no rougher than the sound itself: the step from the last sample
// to the first is no larger than the largest step inside, the curvature across it is usual,
// and the loudness just before the join matches the loudness just after it as closely as
// neighbouring stretches inside match.
TEST(SoundSynthesis, LoopsJoinWithoutAClickOrAJumpInLoudness)
{
    const SynthesisedSoundSource source;
    for (const SoundCatalogueEntry& entry : soundCatalogue()) {
        if (!entry.looped)
            continue;
        SCOPED_TRACE(std::string(entry.soundType));
        const auto sound = source.makeSound(entry.soundType);
        for (int channel = 0; channel < sound->channels; ++channel) {
            // Channels are measured apart so that a click in one is not masked by the other.
            const std::vector<double> x = channelOf(*sound, channel);
            const std::size_t n = x.size();
            double largestStep = 0;
            for (std::size_t i = 1; i < n; ++i)
                largestStep = std::max(largestStep, std::fabs(x[i] - x[i - 1]));
            EXPECT_LE(std::fabs(x.front() - x.back()), largestStep);
            // A splice of unrelated material can keep its step small and still bend sharply:
            // the curvature across the join stays within the buffer's usual range too.
            std::vector<double> bends;
            // The second difference is zero on a straight line and large where the slope changes
            // abruptly.
            for (std::size_t i = 2; i < n; ++i)
                bends.push_back(std::fabs(x[i] - 2 * x[i - 1] + x[i - 2]));
            std::sort(bends.begin(), bends.end());
            // The 99.9th percentile stands in for the maximum, so a few sharp bends inside a long
            // sound do not loosen the limit. Of 10,000 sorted bends this picks index 9990, leaving
            // nine above it.
            const double usualBend = bends[bends.size() * 999 / 1000];
            // Two bends straddle the join, one centred on the last sample and one on the first,
            // and both have to pass.
            EXPECT_LE(std::fabs(x[0] - 2 * x[n - 1] + x[n - 2]), usualBend);
            EXPECT_LE(std::fabs(x[1] - 2 * x[0] + x[n - 1]), usualBend);

            // A twentieth of a second, which is 2205 samples at 44100 Hz.
            const std::size_t window = static_cast<std::size_t>(sound->sampleRate) / 20;
            std::vector<double> loudness;
            for (std::size_t w = 0; w + window <= n; w += window)
                loudness.push_back(rms(x, w, w + window));
            double largestChange = 0;
            for (std::size_t k = 1; k < loudness.size(); ++k)
                largestChange = std::max(largestChange, std::fabs(loudness[k] - loudness[k - 1]));
            // Measured back from the very end, because the windows above leave out any tail
            // shorter than a full window.
            const double before = rms(x, n - window, n);
            const double after = loudness.front();
            EXPECT_LE(std::fabs(after - before), largestChange);
            // No fade to silence at the ends, which would pass the two checks above.
            std::vector<double> sorted = loudness;
            std::sort(sorted.begin(), sorted.end());
            const double median = sorted[sorted.size() / 2];
            // A quarter of the median is about 12 dB below it.
            EXPECT_GE(before, 0.25 * median);
            EXPECT_GE(after, 0.25 * median);
        }
    }
}

TEST(SoundSynthesis, IsTheSameBytesEveryTimeAndOnAnyThread)
{
    auto source = std::make_shared<const SynthesisedSoundSource>();
    // Two banks at once on two workers: synthesis shares no state.
    auto first = makeSoundBankAsync(source);
    auto second = makeSoundBankAsync(source);
    const SoundBank a = first.get();
    const SoundBank b = second.get();
    ASSERT_EQ(a.size(), b.size());
    // Identical buffers collapse into one element, so fewer elements than types means two types
    // sound the same.
    std::set<std::vector<std::int16_t>> distinct;
    for (const auto& [soundType, sound] : a) {
        // Exact equality, with no tolerance: any randomness in a sound has to be reproducible from
        // run to run. The call to at() throws if the second bank lacks the type.
        EXPECT_EQ(sound->samples, b.at(soundType)->samples) << soundType;
        distinct.insert(sound->samples);
    }
    EXPECT_EQ(distinct.size(), a.size()) << "two sound types share the same sound";
}

TEST(SoundSynthesis, FollowsTheDeviceFormat)
{
    const SynthesisedSoundSource stereo({ 44100, 2 });
    for (const SoundFormat format : { SoundFormat { 22050, 1 }, SoundFormat { 48000, 2 } }) {
        SCOPED_TRACE(format.sampleRate);
        const SynthesisedSoundSource source(format);
        for (const char* soundType : { "Hit", "BowloPrepare", "BowloEvilEye" }) {
            const auto sound = source.makeSound(soundType);
            EXPECT_EQ(sound->sampleRate, format.sampleRate);
            EXPECT_EQ(sound->channels, format.channels);
            EXPECT_EQ(sound->samples.size() % static_cast<std::size_t>(format.channels), 0u);
            // Changing the rate must not change the duration by more than one sample at the new
            // rate, about 45 microseconds at 22050 Hz.
            EXPECT_NEAR(
                sound->durationSeconds(), stereo.makeSound(soundType)->durationSeconds(), 1.0 / format.sampleRate)
                << soundType;
            // Half of full scale is 16383.5, so the extra 1 / 32767 lets a peak rounded up to
            // 16384 pass.
            EXPECT_LE(peakOf(*sound), 0.5 + 1 / FULL_SCALE) << soundType;
        }
    }
}

TEST(SoundSynthesis, BatHitsGrowWithThePowerOfTheShot)
{
    const SynthesisedSoundSource source;
    // The sum is divided by the rate and not by the number of samples, so a longer sound counts
    // for more than a short one of equal loudness. Both channels are added together, which is fair
    // only because the sounds compared share one format.
    const auto energy = [&](const char* soundType) {
        const auto sound = source.makeSound(soundType);
        double sum = 0;
        for (const std::int16_t s : sound->samples)
            sum += (s / FULL_SCALE) * (s / FULL_SCALE);
        return sum / sound->sampleRate;
    };
    EXPECT_GT(energy("HitBig"), energy("Hit"));
    EXPECT_GT(energy("Hit"), energy("HitThickEdge"));
    EXPECT_GT(energy("HitSuperballBig"), energy("HitSuperball"));
}

TEST(SoundSynthesis, RejectsAFormatOrTimingsNoSoundFits)
{
    EXPECT_THROW(SynthesisedSoundSource({ 0, 2 }), std::invalid_argument);
    EXPECT_THROW(SynthesisedSoundSource({ 44100, 0 }), std::invalid_argument);
    // A single frame spans no time at 30 frames a second, so one meter frame is refused here and
    // one eye-closing frame below.
    EXPECT_THROW(SynthesisedSoundSource({ 44100, 2 }, { 1, 10 }), std::invalid_argument);
    // The meter has an upper limit as well: 58 frames are accepted in the timing test above, 61
    // are not.
    EXPECT_THROW(SynthesisedSoundSource({ 44100, 2 }, { 61, 10 }), std::invalid_argument);
    EXPECT_THROW(SynthesisedSoundSource({ 44100, 2 }, { 41, 1 }), std::invalid_argument);
    // The generator is called directly here, so it has to reject bad timings without relying on
    // the source's constructor.
    EXPECT_THROW(makeBowloPrepare(44100, { 0, 10 }), std::invalid_argument);
    // An unknown type is answered with null, unlike a bad format or timing, which throws.
    EXPECT_EQ(SynthesisedSoundSource().makeSound("NoSuchSound"), nullptr);
}

} // namespace
} // namespace zorvath::art
