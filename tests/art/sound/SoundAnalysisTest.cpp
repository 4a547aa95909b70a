#include "art/sound/SoundCatalogue.h"
#include "art/sound/SoundSynthesis.h"
#include "art/sound/SynthesisedSoundSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// Octave bands by their centres (Hz); each runs from centre / sqrt 2 to centre x sqrt 2.
constexpr std::array<double, 8> BAND_CENTRES { 125, 250, 500, 1000, 2000, 4000, 8000, 16000 };
using BandLevels = std::array<double, BAND_CENTRES.size()>;

// The RMS in each octave band of a stretch of [begin, end) no longer than 4096 samples, in dB of
// full scale, as the loudest 50 ms are measured.
BandLevels bandLevels(const std::vector<double>& x, std::size_t begin, std::size_t end)
{
    const std::vector<double> power = spectrum(x, begin, end);
    // Parseval over the positive half of a 4096-point block, with a Hann window keeping 3/8 of
    // the power of the stretch.
    const double length = static_cast<double>(end - begin);
    const double scale = 2.0 / (4096.0 * 0.375 * length);
    BandLevels levels {};
    for (std::size_t b = 0; b < BAND_CENTRES.size(); ++b) {
        const double low = BAND_CENTRES[b] / std::sqrt(2.0);
        const double high = BAND_CENTRES[b] * std::sqrt(2.0);
        double sum = 0;
        for (std::size_t k = 1; k < power.size(); ++k) {
            const double hz = static_cast<double>(k) * RATE / 4096.0;
            sum += hz >= low && hz < high ? power[k] : 0;
        }
        levels[b] = 10 * std::log10(std::max(sum * scale, 1e-18));
    }
    return levels;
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

// The crowd's bed in each band where it is loud: the 90th percentile of its 50 ms stretches.
const BandLevels& bedLevels()
{
    static const BandLevels levels = [] {
        const std::vector<double>& x = analysed("CrowdAmbient").x;
        const std::size_t window = RATE / 20;
        std::vector<BandLevels> stretches;
        for (std::size_t at = 0; at + window <= x.size(); at += window / 2)
            stretches.push_back(bandLevels(x, at, at + window));
        BandLevels result {};
        for (std::size_t b = 0; b < BAND_CENTRES.size(); ++b) {
            std::vector<double> band;
            for (const BandLevels& s : stretches)
                band.push_back(s[b]);
            std::sort(band.begin(), band.end());
            result[b] = band[band.size() * 9 / 10];
        }
        return result;
    }();
    return levels;
}

BandLevels loudestBandLevels(const Analysis& a)
{
    return bandLevels(a.x, a.loudestAt, std::min(a.x.size(), a.loudestAt + RATE / 20));
}

// Each band of a sound's loudest 50 ms, in dB over the bed there.
BandLevels marginsOverBed(const Analysis& a)
{
    const BandLevels sound = loudestBandLevels(a);
    BandLevels margins {};
    for (std::size_t b = 0; b < BAND_CENTRES.size(); ++b)
        margins[b] = sound[b] - bedLevels()[b];
    return margins;
}

struct HitRule {
    const char* soundType;
    // The loudest 50 ms, RMS in dB of full scale.
    double minDb;
    double maxDb;
};

// The bat's hits are loud on a phone (the first three 6 to 8 dB louder than their first
// versions at -21.5, -18.7 and -23.5) and open with a crack.
constexpr HitRule HIT_RULES[] {
    { "Hit", -15.5, -13.5 },
    { "HitBig", -12.7, -10.7 },
    { "HitThickEdge", -17.5, -15.5 },
    { "HitGolfBall", -17.6, -15.5 },
};

TEST(SoundAnalysis, BatHitsAreLoudAndOpenWithACrack)
{
    for (const HitRule& rule : HIT_RULES) {
        SCOPED_TRACE(rule.soundType);
        const Analysis& hit = analysed(rule.soundType);
        EXPECT_GE(hit.loudestDb, rule.minDb);
        EXPECT_LE(hit.loudestDb, rule.maxDb);
        EXPECT_GE(hit.crackShare(), 0.25);
    }
}

// The sounds of bat and ball carry over the crowd on a phone: each sound's loudest 50 ms is at
// least 6 dB over the crowd's bed in its main band (where it is loudest) and 3 dB over it in at
// least one more band a phone speaker plays (250 Hz to 8 kHz), so it does not vanish when the
// crowd swells in one band. The table of margins is printed for listening notes.
TEST(SoundAnalysis, BatAndBallCarryOverTheCrowdInMoreThanOneBand)
{
    std::printf("%-20s %7s", "sound", "dBFS");
    for (const double centre : BAND_CENTRES)
        std::printf(" %6.0f", centre);
    std::printf("\n%-20s %7.1f", "CrowdAmbient (p90)", analysed("CrowdAmbient").loudestDb);
    for (const double level : bedLevels())
        std::printf(" %6.1f", level);
    std::printf("\n");
    for (const char* soundType :
        { "Hit", "HitBig", "HitThickEdge", "HitGolfBall", "HitMiss", "BallBounce", "StumpsHit" }) {
        SCOPED_TRACE(soundType);
        const Analysis& a = analysed(soundType);
        const BandLevels levels = loudestBandLevels(a);
        const BandLevels margins = marginsOverBed(a);
        std::printf("%-20s %7.1f", soundType, a.loudestDb);
        for (const double m : margins)
            std::printf(" %+6.1f", m);
        std::printf("\n");
        const auto main = static_cast<std::size_t>(std::max_element(levels.begin(), levels.end()) - levels.begin());
        EXPECT_GE(margins[main], 6) << "main band " << BAND_CENTRES[main] << " Hz";
        int heard = 0;
        for (std::size_t b = 0; b < BAND_CENTRES.size(); ++b)
            heard += BAND_CENTRES[b] >= 250 && BAND_CENTRES[b] <= 8000 && margins[b] >= 3 ? 1 : 0;
        EXPECT_GE(heard, 2);
    }
}

// The big hit rings: no sudden stop from one 50 ms to the next while it is still audible, and no
// more than 0.15 s of silence (below -60 dB of full scale) at its end.
TEST(SoundAnalysis, BigHitRingsAndFadesOut)
{
    const Analysis& hit = analysed("HitBig");
    const std::vector<double>& x = hit.x;
    const std::size_t window = RATE / 20;
    double before = hit.loudestDb;
    for (std::size_t at = hit.loudestAt + window / 2; at + window <= x.size() && before > -60; at += window / 2) {
        const double level = decibels(rmsOf(x, at, at + window));
        EXPECT_GE(level, before - 12) << "at " << static_cast<double>(at) / RATE << " s";
        before = level;
    }
    std::size_t silent = 0;
    while (silent < x.size() && std::fabs(x[x.size() - 1 - silent]) < 0.001)
        ++silent;
    EXPECT_LE(static_cast<double>(silent) / RATE, 0.15);
    EXPECT_GE(hit.decayAfter(0.15), -20) << "the ring is heard after the crack";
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

// Loops heard for a whole game or the minute of the bonus mode do not come round as a pattern:
// each runs 20 s before it repeats; the music's four-bar sections are not copies of one another,
// and the crowd rises and falls.
TEST(SoundAnalysis, LoopsRunLongBeforeTheyRepeatAndChangeAsTheyGo)
{
    for (const char* soundType : { "CrowdAmbient", "SuperSixtySecsMusic" })
        EXPECT_GE(analysed(soundType).sound->durationSeconds(), 20.0) << soundType;

    const std::vector<double>& music = analysed("SuperSixtySecsMusic").x;
    const double bar = 60.0 / SUPER_SIXTY_SECS_MUSIC_BPM * SUPER_SIXTY_SECS_MUSIC_BEATS_PER_BAR;
    const auto section = static_cast<std::size_t>(std::llround(4 * bar * RATE));
    const std::size_t sections = music.size() / section;
    EXPECT_GE(sections, 3u);
    for (std::size_t i = 0; i < sections; ++i) {
        for (std::size_t j = i + 1; j < sections; ++j) {
            std::vector<double> difference(section);
            for (std::size_t k = 0; k < section; ++k)
                difference[k] = music[i * section + k] - music[j * section + k];
            EXPECT_GE(rmsOf(difference, 0, section), 0.5 * rmsOf(music, i * section, (i + 1) * section))
                << "sections " << i << " and " << j;
        }
    }

    const std::vector<double>& crowd = analysed("CrowdAmbient").x;
    std::vector<double> seconds;
    for (std::size_t at = 0; at + RATE <= crowd.size(); at += RATE / 2)
        seconds.push_back(decibels(rmsOf(crowd, at, at + RATE)));
    const auto [quietest, loudest] = std::minmax_element(seconds.begin(), seconds.end());
    std::printf("crowd: quietest second %.1f dBFS, loudest %.1f\n", *quietest, *loudest);
    EXPECT_GE(*loudest - *quietest, 5.0) << "the crowd swells";
}

} // namespace
} // namespace zorvath::art
