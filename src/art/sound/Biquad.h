#pragma once

namespace zorvath::art {

// A second-order filter (the usual cookbook designs), in doubles so long decays stay clean.
class Biquad {
public:
    enum class Kind { lowPass, highPass, bandPass, peak };

    Biquad() = default;
    Biquad(Kind kind, double sampleRate, double frequency, double q, double gainDb = 0);

    // Changes the response and keeps the state, so a sweep does not click.
    void set(Kind kind, double sampleRate, double frequency, double q, double gainDb = 0);

    double process(double x)
    {
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }

private:
    double b0 { 1 };
    double b1 { 0 };
    double b2 { 0 };
    double a1 { 0 };
    double a2 { 0 };
    double z1 { 0 };
    double z2 { 0 };
};

} // namespace zorvath::art
