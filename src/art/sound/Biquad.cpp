/*
 * Works out a filter's coefficients from its kind, frequency and width, for process to apply
 * sample by sample. Only the coefficients are written here, so the two stored state values survive
 * a change of response.
 */
#include "art/sound/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvath::art {

Biquad::Biquad(Kind kind, double sampleRate, double frequency, double q, double gainDb)
{
    set(kind, sampleRate, frequency, q, gainDb);
}

void Biquad::set(Kind kind, double sampleRate, double frequency, double q, double gainDb)
{
    // Above Nyquist the designs fold over; a low sample rate simply loses the top of the sound.
    const double f = std::clamp(frequency, 10.0, sampleRate * 0.45);
    const double w = 2.0 * std::numbers::pi * f / sampleRate;
    const double cosw = std::cos(w);
    // The floor on q keeps this division finite for a q of 0 or less.
    const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
    double nb0 = 1, nb1 = 0, nb2 = 0, na0 = 1, na1 = 0, na2 = 0;
    switch (kind) {
    case Kind::lowPass:
        nb0 = (1 - cosw) / 2;
        nb1 = 1 - cosw;
        nb2 = nb0;
        na0 = 1 + alpha;
        na1 = -2 * cosw;
        na2 = 1 - alpha;
        break;
    case Kind::highPass:
        nb0 = (1 + cosw) / 2;
        nb1 = -(1 + cosw);
        nb2 = nb0;
        na0 = 1 + alpha;
        na1 = -2 * cosw;
        na2 = 1 - alpha;
        break;
    case Kind::bandPass:
        // Unit gain at the centre, whatever the width.
        nb0 = alpha;
        nb1 = 0;
        nb2 = -alpha;
        na0 = 1 + alpha;
        na1 = -2 * cosw;
        na2 = 1 - alpha;
        break;
    case Kind::peak: {
        // Divides by 40 because a acts twice, in numerator and denominator: 6 dB gives a of about
        // 1.41, and a squared, about 2, is the gain at the centre.
        const double a = std::pow(10.0, gainDb / 40.0);
        nb0 = 1 + alpha * a;
        nb1 = -2 * cosw;
        nb2 = 1 - alpha * a;
        na0 = 1 + alpha / a;
        na1 = -2 * cosw;
        na2 = 1 - alpha / a;
        break;
    }
    }
    // Dividing by na0 lets process leave that factor out.
    b0 = nb0 / na0;
    b1 = nb1 / na0;
    b2 = nb2 / na0;
    a1 = na1 / na0;
    a2 = na2 / na0;
}

} // namespace zorvath::art
