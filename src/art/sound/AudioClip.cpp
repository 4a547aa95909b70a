#include "art/sound/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace zorvath::art {

AudioClip::AudioClip(int rate, double seconds)
    : sampleRate(rate)
{
    if (rate <= 0)
        throw std::invalid_argument("sample rate must be positive");
    const auto count = static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * rate));
    left.assign(count, 0.0f);
    right.assign(count, 0.0f);
}

std::size_t AudioClip::frameAt(double time) const
{
    return time <= 0 ? 0 : static_cast<std::size_t>(std::llround(time * sampleRate));
}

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
    const double current = peak();
    if (current > 0)
        scale(target / current);
}

void AudioClip::fadeEdges(double fadeInSeconds, double fadeOutSeconds)
{
    const std::size_t n = frames();
    const std::size_t in = std::min(n, frameAt(fadeInSeconds));
    const std::size_t out = std::min(n, frameAt(fadeOutSeconds));
    for (std::size_t i = 0; i < in; ++i) {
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
