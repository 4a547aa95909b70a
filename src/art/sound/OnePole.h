#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvath::art {

// A one-pole low-pass; its complement (input minus output) is the matching gentle high-pass.
class OnePole {
public:
    OnePole() = default;
    OnePole(double sampleRate, double cutoff) { set(sampleRate, cutoff); }

    void set(double sampleRate, double cutoff)
    {
        coefficient = 1.0 - std::exp(-2.0 * std::numbers::pi * std::clamp(cutoff, 1.0, sampleRate * 0.45) / sampleRate);
    }
    double lowPass(double x) { return state += coefficient * (x - state); }
    double highPass(double x) { return x - lowPass(x); }

private:
    double coefficient { 1 };
    double state { 0 };
};

} // namespace zorvath::art
