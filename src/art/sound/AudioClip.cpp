/*
 * Edits stereo sound held as two float vectors, then turns it into interleaved 16-bit samples.
 * Both vectors must stay the same length, because frames() reads only the left one and the loops
 * index both by it. Times in seconds become frame numbers through frameAt. Samples may pass 1.0
 * while sounds are added up, since toPcm clamps them at the end. The level setters measure the
 * clip as it stands, so a fade or filter applied after them changes the level they reached.
 */
#include "art/sound/AudioClip.h"

#include "art/sound/Biquad.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zorvath::art {

AudioClip::AudioClip(int rate, double seconds)
    : sampleRate(rate)
{
    if (rate <= 0)
        throw std::invalid_argument("sample rate must be positive");
    // A negative length gives an empty clip; 1.6 s at 44100 Hz gives 70560 frames.
    const auto count = static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * rate));
    left.assign(count, 0.0f);
    right.assign(count, 0.0f);
}

// The result is not capped at the clip's length, so callers bound it themselves.
std::size_t AudioClip::frameAt(double time) const
{
    return time <= 0 ? 0 : static_cast<std::size_t>(std::llround(time * sampleRate));
}

// Adds frame to frame without resampling, so both clips need the same rate. What runs past this
// clip's end is dropped.
void AudioClip::mix(const AudioClip& other, double startSeconds, double gain)
{
    const std::size_t start = frameAt(startSeconds);
    for (std::size_t i = 0; i < other.frames() && start + i < frames(); ++i) {
        left[start + i] += static_cast<float>(other.left[i] * gain);
        right[start + i] += static_cast<float>(other.right[i] * gain);
    }
}

void AudioClip::scale(double gain)
{
    for (std::size_t i = 0; i < frames(); ++i) {
        left[i] = static_cast<float>(left[i] * gain);
        right[i] = static_cast<float>(right[i] * gain);
    }
}

double AudioClip::peak() const
{
    double result = 0;
    for (std::size_t i = 0; i < frames(); ++i)
        result
            = std::max({ result, std::fabs(static_cast<double>(left[i])), std::fabs(static_cast<double>(right[i])) });
    return result;
}

void AudioClip::normalise(double target)
{
    // A silent clip has peak 0 and stays as it is, which avoids dividing by zero.
    const double current = peak();
    if (current > 0)
        scale(target / current);
}

void AudioClip::fadeEdges(double fadeInSeconds, double fadeOutSeconds)
{
    const std::size_t n = frames();
    // Ramps longer than the clip are cut to its length; where the two overlap, a sample gets both
    // gains.
    const std::size_t in = std::min(n, frameAt(fadeInSeconds));
    const std::size_t out = std::min(n, frameAt(fadeOutSeconds));
    for (std::size_t i = 0; i < in; ++i) {
        // Four frames get the gains 0, 0.25, 0.5 and 0.75, so the outermost sample is exactly 0.
        const double g = static_cast<double>(i) / in;
        left[i] = static_cast<float>(left[i] * g);
        right[i] = static_cast<float>(right[i] * g);
    }
    for (std::size_t i = 0; i < out; ++i) {
        const double g = static_cast<double>(i) / out;
        left[n - 1 - i] = static_cast<float>(left[n - 1 - i] * g);
        right[n - 1 - i] = static_cast<float>(right[n - 1 - i] * g);
    }
}

void AudioClip::resize(std::size_t frameCount)
{
    left.resize(frameCount, 0.0f);
    right.resize(frameCount, 0.0f);
}

// Slides a window along the clip, adding the newest frame's power and taking off the one that
// left, so the cost does not grow with the window. The first, part-filled windows are still
// divided by the full length, which keeps a lone opening click from counting as loud.
double AudioClip::loudestRms(double seconds) const
{
    const std::size_t window = std::max<std::size_t>(1, frameAt(seconds));
    const auto power = [this](std::size_t i) {
        const double m = (static_cast<double>(left[i]) + right[i]) * 0.5;
        return m * m;
    };
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < frames(); ++i) {
        sum += power(i);
        if (i >= window)
            sum -= power(i - window);
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(loudest / static_cast<double>(std::min(window, std::max<std::size_t>(1, frames()))));
}

void AudioClip::raiseLoudness(double targetRms, double ceiling)
{
    const AudioClip dry = *this;
    const double dryPeak = dry.peak();
    if (dryPeak <= 0)
        return;
    // tanh is steepest at 0 with slope 1, so the drive is the gain on quiet parts; the louder
    // output grows with the drive, so halve the interval until the target is met.
    const auto limited = [&](double drive) {
        // Each trial starts from the untouched copy, so the limiting never builds up from step to
        // step.
        AudioClip out = dry;
        for (std::size_t i = 0; i < out.frames(); ++i) {
            out.left[i] = static_cast<float>(ceiling * std::tanh(drive * out.left[i] / ceiling));
            out.right[i] = static_cast<float>(ceiling * std::tanh(drive * out.right[i] / ceiling));
        }
        return out;
    };
    double low = 0;
    // Here the highest peak reaches tanh(64), practically the ceiling, so more drive would add
    // little. If the target is still not met, low keeps rising and this upper bound is the drive
    // used.
    double high = 64 * ceiling / dryPeak;
    for (int step = 0; step < 40; ++step) {
        const double middle = (low + high) / 2;
        (limited(middle).loudestRms(0.05) < targetRms ? low : high) = middle;
    }
    *this = limited(high);
}

void AudioClip::highPass(double frequency)
{
    for (std::vector<float>* channel : { &left, &right }) {
        // A new filter for each channel, so the left signal's state does not leak into the right.
        Biquad filter(Biquad::Kind::highPass, sampleRate, frequency, 0.7071);
        for (float& x : *channel)
            x = static_cast<float>(filter.process(x));
    }
}

void AudioClip::removeOffset()
{
    if (frames() == 0)
        return;
    for (std::vector<float>* channel : { &left, &right }) {
        double sum = 0;
        for (const float x : *channel)
            sum += x;
        const auto mean = static_cast<float>(sum / static_cast<double>(channel->size()));
        for (float& x : *channel)
            x -= mean;
    }
}

void AudioClip::startOnZeroCrossing(double maxShiftSeconds)
{
    const std::size_t n = frames();
    if (n < 2)
        return;
    const std::size_t last = std::min(n - 1, frameAt(maxShiftSeconds));
    // Rates a start at frame i by the larger of the two samples that would meet at the join. Both
    // channels must rise through zero there; otherwise 1 is added, which ranks the spot behind any
    // true crossing while samples stay within 1. With no crossing in reach, the quietest join
    // wins.
    const auto cost = [&](std::size_t i) {
        // The loop's last frame comes before its first.
        const std::size_t before = i == 0 ? n - 1 : i - 1;
        double worst = 0;
        bool crosses = true;
        for (const std::vector<float>* channel : { &left, &right }) {
            const double a = (*channel)[before];
            const double b = (*channel)[i];
            crosses = crosses && a < 0 && b >= 0;
            worst = std::max({ worst, std::fabs(a), std::fabs(b) });
        }
        return crosses ? worst : worst + 1;
    };
    // Either side of the start: a little later, or a little of the end brought round before it.
    std::size_t best = 0;
    for (std::size_t k = 1; k <= last; ++k) {
        for (const std::size_t i : { k, n - k }) {
            if (cost(i) < cost(best))
                best = i;
        }
    }
    // Both channels turn by the same amount, which keeps the stereo image in step.
    std::rotate(left.begin(), left.begin() + static_cast<std::ptrdiff_t>(best), left.end());
    std::rotate(right.begin(), right.begin() + static_cast<std::ptrdiff_t>(best), right.end());
}

platform::PcmSound toPcm(const AudioClip& clip, int channels)
{
    if (channels <= 0)
        throw std::invalid_argument("channel count must be positive");
    platform::PcmSound pcm;
    pcm.sampleRate = clip.sampleRate;
    pcm.channels = channels;
    pcm.samples.resize(clip.frames() * static_cast<std::size_t>(channels));
    const auto quantise = [](double x) {
        // Rounding a NaN is undefined; a broken sample becomes silence instead.
        if (!std::isfinite(x))
            return std::int16_t { 0 };
        // Full scale is symmetrical: 1.0 gives 32767, -1.0 gives -32767 and 0.5 gives 16384.
        return static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0, 1.0) * 32767.0));
    };
    std::size_t k = 0;
    for (std::size_t i = 0; i < clip.frames(); ++i) {
        if (channels == 1) {
            pcm.samples[k++] = quantise((static_cast<double>(clip.left[i]) + clip.right[i]) * 0.5);
            continue;
        }
        for (int c = 0; c < channels; ++c)
            pcm.samples[k++] = quantise(c % 2 == 0 ? clip.left[i] : clip.right[i]);
    }
    return pcm;
}

} // namespace zorvath::art
