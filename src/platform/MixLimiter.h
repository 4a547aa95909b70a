#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// A look-ahead peak limiter for the device's mix (interleaved 16-bit frames). Where sounds stack
// past the ceiling the gain has already eased down by the time the peak comes out, and it eases
// back over the release; below the ceiling the mix passes untouched. The mix comes out late by
// the look-ahead.
class MixLimiter {
public:
    // The mix's ceiling, in full-scale units: -3.1 dB of full scale.
    static constexpr double CEILING = 0.7;

    MixLimiter(int sampleRate, int channels, double ceiling = CEILING, double lookAheadSeconds = 0.002,
        double releaseSeconds = 0.1);

    // Limits `frameCount` frames in place.
    void process(std::int16_t* samples, std::size_t frameCount);

    [[nodiscard]] std::size_t latencyFrames() const { return lookAhead_; }

private:
    std::size_t channels_;
    double ceiling_;
    std::size_t lookAhead_;
    double release_;
    // Rings of the last look-ahead + 1 frames: the frames waiting to come out, the gain each
    // needs on its own, and the smoothed gain.
    std::vector<std::int16_t> delayed_;
    std::vector<double> needed_;
    std::vector<double> smoothed_;
    std::size_t at_ { 0 };
    double envelope_ { 1 };
    double smoothedSum_;
};

} // namespace platform
