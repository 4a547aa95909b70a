#pragma once

#include "art/sound/AudioClip.h"
#include "art/sound/Biquad.h"
#include "art/sound/NoiseGenerator.h"

#include <span>
#include <vector>

namespace zorvath::art {

// One resonance of a struck object: a sine that dies away with time constant `decay`.
struct Partial {
    double frequency { 440 };
    double decay { 0.05 };
    double amplitude { 1 };
};

// Modal synthesis of a knock, a ring or a clank.
void addImpact(AudioClip& clip, double start, std::span<const Partial> partials, double gain, double pan);

struct NoiseBurst {
    double start { 0 };
    double attack { 0.001 };
    double decay { 0.05 }; // time constant; the burst is cut once it has fallen by about 70 dB
    Biquad::Kind kind { Biquad::Kind::bandPass };
    double frequency { 1000 };
    double q { 1 };
    double frequencyEnd { 0 }; // 0: no sweep; else an exponential sweep over the burst
    double gain { 1 };
    double pan { 0 };
};

void addNoiseBurst(AudioClip& clip, const NoiseBurst& burst, NoiseGenerator& noise);

// Formant frequencies of a vowel.
struct Vowel {
    double f1 { 700 };
    double f2 { 1200 };
    double f3 { 2500 };
};

inline constexpr Vowel VOWEL_AH { 800, 1200, 2500 };
inline constexpr Vowel VOWEL_EH { 550, 1800, 2500 };
inline constexpr Vowel VOWEL_EE { 300, 2250, 3000 };
inline constexpr Vowel VOWEL_OH { 480, 850, 2450 };
inline constexpr Vowel VOWEL_OO { 320, 780, 2350 };
inline constexpr Vowel VOWEL_UH { 620, 1050, 2400 };
inline constexpr Vowel VOWEL_AE { 700, 1650, 2500 };

// One voiced sound: a buzzing source through three formants, gliding in pitch and vowel.
struct Utterance {
    double start { 0 };
    double length { 0.3 };
    double attack { 0.03 };
    double release { 0.08 };
    double pitchFrom { 150 };
    double pitchTo { 150 };
    // When above 0 the pitch goes from `pitchFrom` to this at `peakAt` (a share of the length)
    // and then to `pitchTo`: the rise and fall of a call or an "ooh".
    double pitchPeak { 0 };
    double peakAt { 0.5 };
    Vowel vowelFrom { VOWEL_AH };
    Vowel vowelTo { VOWEL_AH };
    double vibrato { 0 }; // depth in semitones
    double vibratoRate { 5.5 };
    double breath { 0.15 }; // share of noise in the source
    double gain { 1 };
    double pan { 0 };
};

void addUtterance(AudioClip& clip, const Utterance& utterance, NoiseGenerator& noise);

// Many people shouting one vowel (or a glide) together, each at their own pitch and moment.
struct CrowdShout {
    int voices { 16 };
    double start { 0 };
    double length { 2 };
    double attack { 0.15 };
    double release { 0.6 };
    double timingSpread { 0.15 }; // seconds by which voices start early or late
    double pitchLow { 150 };
    double pitchHigh { 350 };
    double pitchBend { 1 }; // end pitch / start pitch
    double pitchPeak { 0 }; // above 0: a rise by this ratio at the middle, then the fall
    std::vector<Vowel> vowelsFrom { VOWEL_AH };
    std::vector<Vowel> vowelsTo {}; // empty: no vowel glide
    double vibrato { 0.3 };
    double breath { 0.25 };
    double gain { 1 };
};

void addCrowdShout(AudioClip& clip, const CrowdShout& shout, NoiseGenerator& noise);

// People talking at once, too far away to be understood.
void addBabble(AudioClip& clip, int talkers, double start, double length, double gain, NoiseGenerator& noise);

// Band-limited noise, different in each ear, swelling slowly: the wash of a large crowd.
struct NoiseBed {
    double start { 0 };
    double length { 1 };
    double attack { 0.2 };
    double release { 0.4 };
    double low { 200 };
    double high { 3000 };
    double swellRate { 0.5 }; // swells per second
    double swellDepth { 0.3 };
    double gain { 1 };
};

void addNoiseBed(AudioClip& clip, const NoiseBed& bed, NoiseGenerator& noise);

// Many people clapping, each at their own rate.
void addApplause(AudioClip& clip, double start, double length, double attack, double release, int clappers, double gain,
    NoiseGenerator& noise);

// A body hit: a sine whose pitch drops from `from` to `to` over `sweep` seconds as it dies away.
void addThump(
    AudioClip& clip, double start, double from, double to, double sweep, double decay, double gain, double pan = 0);

// An energised zap: a frequency-modulated tone falling from `from` to `to` over `length`.
void addZap(AudioClip& clip, double start, double length, double from, double to, double gain, double pan = 0);

} // namespace zorvath::art
