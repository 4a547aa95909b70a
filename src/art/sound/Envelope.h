#pragma once

#include <algorithm>
#include <cmath>

namespace zorvath::art::envelope {

// A linear rise over `attack`, then an exponential fall with time constant `decay`.
inline double attackDecay(double t, double attack, double decay)
{
    if (t < 0)
        return 0;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Rises over `attack`, holds until `length - release`, falls to 0 at `length`; smooth (S-curve)
// ramps, so crowd swells have no corners.
inline double gate(double t, double length, double attack, double release)
{
    if (t <= 0 || t >= length)
        return 0;
    auto ramp = [](double x) {
        x = std::clamp(x, 0.0, 1.0);
        return x * x * (3.0 - 2.0 * x);
    };
    double g = 1;
    if (attack > 0 && t < attack)
        g = ramp(t / attack);
    if (release > 0 && t > length - release)
        g = std::min(g, ramp((length - t) / release));
    return g;
}

// Exponential glide from `from` to `to` over `length`, holding `to` afterwards.
inline double glide(double t, double length, double from, double to)
{
    const double x = std::clamp(t / length, 0.0, 1.0);
    return from * std::pow(to / from, x);
}

} // namespace zorvath::art::envelope
