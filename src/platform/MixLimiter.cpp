#include "platform/MixLimiter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

constexpr double FULL_SCALE = 32768.0;

} // namespace

MixLimiter::MixLimiter(int sampleRate, int channels, double ceiling, double lookAheadSeconds, double releaseSeconds)
    : channels_(static_cast<std::size_t>(std::max(channels, 0)))
    , ceiling_(ceiling)
    , lookAhead_(static_cast<std::size_t>(std::max(1.0, std::round(lookAheadSeconds * sampleRate))))
    , release_(1.0 - std::exp(-1.0 / (std::max(releaseSeconds, 1e-4) * sampleRate)))
    , delayed_((lookAhead_ + 1) * channels_, 0)
    , needed_(lookAhead_ + 1, 1.0)
    , smoothed_(lookAhead_ + 1, 1.0)
    , smoothedSum_(static_cast<double>(lookAhead_ + 1))
{
    if (sampleRate <= 0 || channels <= 0 || !(ceiling > 0 && ceiling <= 1))
        throw std::invalid_argument("limiter needs a sample rate, channels and a ceiling in (0, 1]");
}

void MixLimiter::process(std::int16_t* samples, std::size_t frameCount)
{
    const std::size_t ring = lookAhead_ + 1;
    for (std::size_t f = 0; f < frameCount; ++f) {
        std::int16_t* frame = samples + f * channels_;
        // The ring holds the newest frame and the look-ahead frames before it; the oldest, in
        // the slot after the newest, comes out now.
        const std::size_t newest = at_;
        const std::size_t oldest = (at_ + 1) % ring;
        double peak = 0;
        for (std::size_t c = 0; c < channels_; ++c)
            peak = std::max(peak, std::fabs(frame[c] / FULL_SCALE));
        std::copy(frame, frame + channels_, delayed_.begin() + static_cast<std::ptrdiff_t>(newest * channels_));
        needed_[newest] = peak > ceiling_ ? ceiling_ / peak : 1.0;
        // The least gain any frame in the window needs, taken at once going down and eased back
        // up, so never above what a frame still in the window needs...
        const double held = *std::min_element(needed_.begin(), needed_.end());
        envelope_ = held < envelope_ ? held : envelope_ + (held - envelope_) * release_;
        smoothedSum_ += envelope_ - smoothed_[newest];
        smoothed_[newest] = envelope_;
        // ...then averaged over the window: every value averaged has seen the oldest frame, so
        // it gets no more than its own gain, along a ramp with no step.
        // Within 0.01 dB of unity it is unity, so once a peak has passed the mix comes through
        // bit for bit again.
        double gain = smoothedSum_ / static_cast<double>(ring);
        gain = std::min(gain > 0.999 ? 1.0 : gain, needed_[oldest]);
        const std::int16_t* leaving = delayed_.data() + oldest * channels_;
        for (std::size_t c = 0; c < channels_; ++c)
            frame[c] = static_cast<std::int16_t>(std::trunc(leaving[c] * gain));
        at_ = oldest;
    }
}

} // namespace platform
