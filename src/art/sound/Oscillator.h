#pragma once

#include <cmath>
#include <numbers>

namespace zorvath::art {

// A phase accumulator with band-limited (polyBLEP) saw and square, so high notes do not alias.
// Every waveform reads the same phase; call one of them once per sample.
class Oscillator {
public:
    explicit Oscillator(double sampleRate, double startPhase = 0)
        : rate(sampleRate)
        , phase(startPhase)
    { }

    double sine(double frequency)
    {
        const double v = std::sin(2.0 * std::numbers::pi * phase);
        advance(frequency);
        return v;
    }
    double saw(double frequency)
    {
        const double dt = step(frequency);
        const double v = 2.0 * phase - 1.0 - blep(phase, dt);
        advance(frequency);
        return v;
    }
    double square(double frequency, double width = 0.5)
    {
        const double dt = step(frequency);
        double v = phase < width ? 1.0 : -1.0;
        v += blep(phase, dt);
        double shifted = phase + 1.0 - width;
        if (shifted >= 1.0)
            shifted -= 1.0;
        v -= blep(shifted, dt);
        advance(frequency);
        return v;
    }
    double triangle(double frequency)
    {
        const double v = 1.0 - 4.0 * std::fabs(phase - 0.5);
        advance(frequency);
        return v;
    }

private:
    double step(double frequency) const { return std::fabs(frequency) / rate; }
    void advance(double frequency)
    {
        phase += frequency / rate;
        // Steps are under one cycle (frequencies below the sample rate), so one wrap is enough and
        // cheaper than floor; modulation may run the phase backwards.
        if (phase >= 1.0)
            phase -= 1.0;
        else if (phase < 0.0)
            phase += 1.0;
        if (phase >= 1.0 || phase < 0.0)
            phase -= std::floor(phase);
    }
    static double blep(double t, double dt)
    {
        if (dt <= 0)
            return 0;
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0;
    }

    double rate { 44100 };
    double phase { 0 };
};

} // namespace zorvath::art
