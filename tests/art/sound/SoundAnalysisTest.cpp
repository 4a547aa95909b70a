#include "art/sound/SoundCatalogue.h"
#include "art/sound/SynthesisedSoundSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorvath::art {
namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int RATE = 44100;

// The channels averaged, in full-scale units.
std::vector<double> monoOf(const platform::PcmSound& sound)
{
    std::vector<double> out;
    const auto channels = static_cast<std::size_t>(sound.channels);
    for (std::size_t i = 0; i + channels <= sound.samples.size(); i += channels) {
        double sum = 0;
        for (std::size_t c = 0; c < channels; ++c)
            sum += sound.samples[i + c] / 32767.0;
        out.push_back(sum / static_cast<double>(channels));
    }
    return out;
}

double decibels(double rms)
{
    return 20 * std::log10(std::max(rms, 1e-9));
}

double rmsOf(const std::vector<double>& x, std::size_t begin, std::size_t end)
{
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i)
        sum += x[i] * x[i];
    return end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0;
}

void fft(std::vector<std::complex<double>>& a)
{
    const std::size_t n = a.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * PI / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k];
                const std::complex<double> v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

// Energy per frequency bin (RATE / 4096 Hz wide) of [begin, end), summed over Hann-windowed
// blocks that overlap by half.
std::vector<double> spectrum(const std::vector<double>& x, std::size_t begin, std::size_t end)
{
    constexpr std::size_t N = 4096;
    std::vector<double> power(N / 2, 0);
    // A stretch shorter than a block is windowed over its own length.
    const std::size_t length = std::min(N, end - begin);
    for (std::size_t start = begin;; start += N / 2) {
        std::vector<std::complex<double>> block(N);
        for (std::size_t i = 0; i < length; ++i) {
            const std::size_t at = start + i;
            const double hann = 0.5 - 0.5 * std::cos(2 * PI * static_cast<double>(i) / static_cast<double>(length));
            block[i] = at < end ? x[at] * hann : 0;
        }
        fft(block);
        for (std::size_t k = 0; k < N / 2; ++k)
            power[k] += std::norm(block[k]);
        if (start + N >= end)
            break;
    }
    return power;
}

// The share of the energy between `low` and `high` Hz.
double bandShare(const std::vector<double>& power, double low, double high)
{
    double total = 0;
    double band = 0;
    for (std::size_t k = 1; k < power.size(); ++k) {
        const double hz = static_cast<double>(k) * RATE / 4096.0;
        total += power[k];
        band += hz >= low && hz < high ? power[k] : 0;
    }
    return total > 0 ? band / total : 0;
}

struct Analysis {
    std::shared_ptr<const platform::PcmSound> sound;
    std::vector<double> x;
    // The loudest 50 ms (RMS, dBFS) and where it starts.
    double loudestDb { -200 };
    std::size_t loudestAt { 0 };
    double dc { 0 };

    explicit Analysis(std::shared_ptr<const platform::PcmSound> pcm)
        : sound(std::move(pcm))
        , x(monoOf(*sound))
    {
        // A running sum of squares over the sliding 50 ms.
        const std::size_t window = std::min<std::size_t>(RATE / 20, x.size());
        double energy = 0;
        double loudest = 0;
        for (std::size_t i = 0; i < x.size(); ++i) {
            energy += x[i] * x[i];
            if (i >= window)
                energy -= x[i - window] * x[i - window];
            if (i + 1 >= window && energy > loudest) {
                loudest = energy;
                loudestAt = i + 1 - window;
            }
        }
        loudestDb = decibels(std::sqrt(loudest / static_cast<double>(std::max<std::size_t>(window, 1))));
        double sum = 0;
        for (const double v : x)
            sum += v;
        dc = sum / static_cast<double>(x.size());
    }

    [[nodiscard]] std::vector<double> power() const { return spectrum(x, 0, x.size()); }

    // The level of the 50 ms starting `seconds` after the loudest one, against it (dB).
    [[nodiscard]] double decayAfter(double seconds) const
    {
        const std::size_t start = loudestAt + static_cast<std::size_t>(seconds * RATE);
        const std::size_t end = std::min(x.size(), start + RATE / 20);
        return start < end ? decibels(rmsOf(x, start, end)) - loudestDb : -200;
    }
    // The share of the first 15 ms from the onset's energy lying in the crack's band, 2 to 6 kHz.
    [[nodiscard]] double crackShare() const
    {
        std::size_t onset = 0;
        while (onset < x.size() && std::fabs(x[onset]) < 0.02)
            ++onset;
        const std::size_t end = std::min(x.size(), onset + RATE * 15 / 1000);
        return bandShare(spectrum(x, onset, end), 2000, 6000);
    }
};

const SynthesisedSoundSource& source()
{
    static const SynthesisedSoundSource synthesised;
    return synthesised;
}

std::map<std::string, std::unique_ptr<Analysis>>& analyses()
{
    static std::map<std::string, std::unique_ptr<Analysis>> cache;
    return cache;
}

const Analysis& analysed(const std::string& soundType)
{
    auto& cache = analyses();
    auto found = cache.find(soundType);
    if (found == cache.end())
        found = cache.emplace(soundType, std::make_unique<Analysis>(source().makeSound(soundType))).first;
    return *found->second;
}

struct HitRule {
    const char* soundType;
    // The loudest 50 ms, RMS in dB of full scale.
    double minDb;
    double maxDb;
};

// The bat's hits carry over the crowd on a phone: each well above the crowd's bed (the first
// three 6 to 8 dB louder than their first versions at -21.5, -18.7 and -23.5; the golf ball,
// first at -26.7, as loud as it takes to clear the bed by 6 dB), each with a crack, and the big
// hit gone within 0.15 s.
constexpr HitRule HIT_RULES[] {
    { "Hit", -15.5, -13.5 },
    { "HitBig", -12.7, -10.7 },
    { "HitThickEdge", -17.5, -15.5 },
    { "HitGolfBall", -17.6, -15.5 },
};

TEST(SoundAnalysis, BatHitsStandWellAboveTheCrowdWithACrack)
{
    const double bed = analysed("CrowdAmbient").loudestDb;
    for (const HitRule& rule : HIT_RULES) {
        SCOPED_TRACE(rule.soundType);
        const Analysis& hit = analysed(rule.soundType);
        std::printf("%-13s %6.1f dBFS, %+5.1f dB over the crowd's %.1f; crack %.2f\n", rule.soundType, hit.loudestDb,
            hit.loudestDb - bed, bed, hit.crackShare());
        EXPECT_GE(hit.loudestDb, rule.minDb);
        EXPECT_LE(hit.loudestDb, rule.maxDb);
        EXPECT_GE(hit.loudestDb - bed, 6);
        EXPECT_GE(hit.crackShare(), 0.25);
    }
    EXPECT_LE(analysed("HitBig").decayAfter(0.15), -20);
}

// What a phone speaker plays: at least half the energy above 300 Hz, and a spark that is not
// all hiss.
TEST(SoundAnalysis, SoundsMadeForThePhoneSpeakerKeepTheirEnergyWhereItPlays)
{
    for (const char* soundType :
        { "BallBounce", "BodyBlow", "BowloRelease", "SpotlightsOnOff", "BowloEvilEye", "SuperSixtySecsMusic" }) {
        const Analysis& a = analysed(soundType);
        EXPECT_GE(1 - bandShare(a.power(), 0, 300), 0.5) << soundType;
    }
    EXPECT_GT(bandShare(analysed("ElecticitySpark").power(), 0, 8000), 0.5);
}

TEST(SoundAnalysis, NoSoundHasAnOffsetAndLoopsJoinAtAZeroCrossing)
{
    for (const SoundCatalogueEntry& entry : soundCatalogue()) {
        const std::string soundType(entry.soundType);
        EXPECT_LE(std::fabs(analysed(soundType).dc), 0.002) << soundType;
        if (!entry.looped)
            continue;
        const auto& sound = analysed(soundType).sound;
        const auto channels = static_cast<std::size_t>(sound->channels);
        for (std::size_t c = 0; c < channels; ++c) {
            const double first = sound->samples[c] / 32767.0;
            const double last = sound->samples[sound->samples.size() - channels + c] / 32767.0;
            EXPECT_LE(std::fabs(first), 0.005) << soundType;
            EXPECT_LE(std::fabs(last), 0.005) << soundType;
            EXPECT_LE(first * last, 0) << soundType;
        }
    }
}

} // namespace
} // namespace zorvath::art
