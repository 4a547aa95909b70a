#pragma once

#include "art/sound/NoiseGenerator.h"

namespace zorvath::art {

// A slowly wandering value in [0, 1]: a new random target every `1 / rate` seconds, reached along
// an S-curve, so modulations never step.
class SmoothRandom {
public:
    SmoothRandom(NoiseGenerator& noiseSource, double sampleRate, double rate)
        : noise(noiseSource)
        , step(rate / sampleRate)
        , from(noiseSource.unit())
        , to(noiseSource.unit())
    { }

    double next()
    {
        position += step;
        if (position >= 1.0) {
            position -= 1.0;
            from = to;
            to = noise.unit();
        }
        const double w = position * position * (3.0 - 2.0 * position);
        return from + (to - from) * w;
    }

private:
    NoiseGenerator& noise;
    double step { 0 };
    double position { 0 };
    double from { 0 };
    double to { 0 };
};

} // namespace zorvath::art
