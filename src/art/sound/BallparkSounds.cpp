/*
 * Synthesises ballpark sounds from nothing but oscillators, voices and noise: three vendors'
 * calls, an organ riff and a trumpet call. Each maker creates an empty clip somewhat longer than
 * its notes, adds the sounds at times in seconds, and leaves the rest for the echo to die away.
 * The calls are built syllable by syllable in addCall and share finishCall, while the two
 * instruments do the same closing steps themselves. Those steps run in a fixed order: reverb, then
 * edge fades, then normalising, because the first two both change the peak that the last one sets.
 */
#include "art/sound/SoundSynthesis.h"

#include "art/sound/Biquad.h"
#include "art/sound/Envelope.h"
#include "art/sound/NoiseGenerator.h"
#include "art/sound/Oscillator.h"
#include "art/sound/Reverb.h"
#include "art/sound/SynthVoices.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace zorvath::art {

namespace {

// Shared by the calls, the organ and the trumpets, so they all seem to sound in the same place.
constexpr Reverb::Settings BALLPARK { 0.82, 0.4, 0.28, 1.0 };

// Note 69 is 440 Hz and every 12 notes double the frequency, so 81 gives 880 Hz and 57 gives 220
// Hz.
double midiToHz(int note)
{
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// One syllable of a vendor's sing-song call: an optional consonant (a burst of noise at
// `consonant` Hz) and then the sung vowel.
struct Syllable {
    // 0 means the syllable starts straight on its vowel.
    double consonant;
    double consonantLength;
    Vowel from;
    Vowel to;
    double length;
    // Both pitches are in Hz, before the call's pitchScale is applied.
    double pitchFrom;
    double pitchTo;
    double gap; // silence after the syllable
};

// The vendors' cries have no words here: the rhythm, the vowels, the consonant hisses and the
// sing-song melody of the call carry it, as a call heard across the stands does.
double addCall(
    AudioClip& clip, double start, std::initializer_list<Syllable> syllables, double pitchScale, NoiseGenerator& noise)
{
    // Runs along the call as a time cursor; the value returned lies after the last syllable and
    // its gap, which is where callers put a closing hiss or start counting the next pause.
    double t = start;
    for (const Syllable& s : syllables) {
        if (s.consonant > 0) {
            NoiseBurst c;
            c.start = t;
            c.attack = s.consonantLength * 0.4;
            c.decay = s.consonantLength * 0.2;
            c.frequency = s.consonant;
            c.q = 1.2;
            c.gain = 0.12;
            addNoiseBurst(clip, c, noise);
            // The vowel comes in before the consonant's full length is over: 0.03 s moves it on by
            // 0.024 s, with the attack done after 0.012 s.
            t += s.consonantLength * 0.8;
        }
        Utterance u;
        u.start = t;
        u.length = s.length;
        u.attack = 0.02;
        // Short syllables get a shorter release, so it never takes more than 40% of them: 0.13 s
        // gives 0.052 s, and from 0.2 s up it is 0.08 s.
        u.release = std::min(0.08, s.length * 0.4);
        u.pitchFrom = s.pitchFrom * pitchScale;
        u.pitchTo = s.pitchTo * pitchScale;
        u.vowelFrom = s.from;
        u.vowelTo = s.to;
        u.vibrato = 0.3;
        u.breath = 0.12;
        u.gain = 0.5;
        u.pan = 0.2;
        addUtterance(clip, u, noise);
        t += s.length + s.gap;
    }
    return t;
}

AudioClip finishCall(AudioClip clip, NoiseGenerator& noise)
{
    // The noise goes in before the reverb, so it gets the same echo as the voice.
    addNoiseBed(clip, NoiseBed { 0, clip.seconds(), 0.1, 0.3, 250, 2500, 0.6, 0.3, 0.02 }, noise);
    Reverb(clip.sampleRate, BALLPARK).process(clip);
    clip.fadeEdges(0.003, 0.06);
    clip.normalise(0.38);
    return clip;
}

} // namespace

AudioClip makeBaseballCottoncandy(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x434f54544f4eull);
    AudioClip clip(sampleRate, 1.6);
    // The four syllables end at about 1.27 s, which leaves some 0.33 s of the clip for the echo.
    addCall(clip, 0.05,
        { { 2500, 0.03, VOWEL_AH, VOWEL_AH, 0.16, 150, 150, 0.0 },
            { 4500, 0.03, VOWEL_UH, VOWEL_UH, 0.13, 150, 145, 0.05 },
            { 2500, 0.03, VOWEL_AE, VOWEL_AE, 0.3, 200, 205, 0.0 },
            { 3000, 0.015, VOWEL_EE, VOWEL_EE, 0.5, 175, 130, 0.0 } },
        1.0, noise);
    return finishCall(clip, noise);
}

AudioClip makeBaseballPeanuts(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x5045414eull);
    AudioClip clip(sampleRate, 2.0);
    // The first cry ends at 0.746 s and the second, begun 0.3 s later, at 1.612 s; a hiss is
    // placed at each end.
    const double end = addCall(clip, 0.05,
        { { 1500, 0.02, VOWEL_EE, VOWEL_EE, 0.28, 170, 200, 0.0 }, { 0, 0, VOWEL_UH, VOWEL_UH, 0.4, 210, 150, 0.0 } },
        1.0, noise);
    NoiseBurst ts;
    ts.start = end;
    ts.attack = 0.02;
    ts.decay = 0.02;
    ts.frequency = 6500;
    ts.q = 1.5;
    ts.gain = 0.1;
    addNoiseBurst(clip, ts, noise);
    const double again = addCall(clip, end + 0.3,
        { { 1500, 0.02, VOWEL_EE, VOWEL_EE, 0.2, 180, 210, 0.0 }, { 0, 0, VOWEL_UH, VOWEL_UH, 0.35, 220, 160, 0.0 } },
        1.0, noise);
    // Only the start changes; the second hiss is otherwise the same as the first.
    ts.start = again;
    addNoiseBurst(clip, ts, noise);
    return finishCall(clip, noise);
}

AudioClip makeBaseballHotDog(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x484f54444f47ull);
    AudioClip clip(sampleRate, 2.1);
    const std::initializer_list<Syllable> hotDogs { { 1500, 0.05, VOWEL_AH, VOWEL_AH, 0.22, 160, 190, 0.04 },
        { 3000, 0.015, VOWEL_OH, VOWEL_AH, 0.42, 200, 140, 0.0 } };
    double t = addCall(clip, 0.05, hotDogs, 1.0, noise);
    NoiseBurst z;
    z.start = t;
    z.attack = 0.03;
    z.decay = 0.025;
    z.frequency = 5000;
    z.q = 1.5;
    z.gain = 0.08;
    addNoiseBurst(clip, z, noise);
    // The same syllables again, 6% higher: the opening 160 Hz becomes 169.6 Hz. This round runs
    // from 1.062 s to 1.794 s.
    t = addCall(clip, t + 0.28, hotDogs, 1.06, noise);
    z.start = t;
    addNoiseBurst(clip, z, noise);
    return finishCall(clip, noise);
}

AudioClip makeBaseballOrgan(int sampleRate, const SoundTimings&)
{
    // A rising riff on a drawbar organ through a rotating speaker, ending on a held chord.
    struct Note {
        double start;
        double length;
        std::array<int, 4> keys; // 0: no key
    };
    const std::array<Note, 8> riff { { { 0.0, 0.14, { 62, 0, 0, 0 } }, { 0.15, 0.14, { 65, 0, 0, 0 } },
        { 0.3, 0.14, { 69, 0, 0, 0 } }, { 0.45, 0.28, { 72, 0, 0, 0 } }, { 0.75, 0.14, { 71, 0, 0, 0 } },
        { 0.9, 0.14, { 69, 0, 0, 0 } }, { 1.05, 0.14, { 67, 0, 0, 0 } }, { 1.2, 0.7, { 60, 64, 67, 72 } } } };
    // Paired by index with HARMONICS: each entry is the level of the sine at that multiple of the
    // key's frequency.
    constexpr std::array<double, 6> DRAWBARS { 1.0, 0.8, 0.5, 0.45, 0.3, 0.25 };
    constexpr std::array<double, 6> HARMONICS { 1, 2, 3, 4, 6, 8 };
    const double rate = sampleRate;
    NoiseGenerator noise(0x4f5247414eull);
    AudioClip clip(sampleRate, 2.4);
    for (const Note& n : riff) {
        for (const int key : n.keys) {
            if (key == 0)
                continue;
            const double f = midiToHz(key);
            const std::size_t first = clip.frameAt(n.start);
            // The extra 0.03 s makes room for the release after the key's own length, so a 0.14 s
            // note sounds for 0.17 s and runs slightly into the next, which starts 0.15 s after
            // it.
            const auto frames = static_cast<std::size_t>((n.length + 0.03) * rate);
            for (std::size_t h = 0; h < DRAWBARS.size(); ++h) {
                // Partials close to half the sample rate are left out, as they would fold back as
                // false tones. At 8000 Hz the limit is 3600 Hz, so the eighth harmonic of key 72,
                // about 4186 Hz, is skipped.
                if (f * HARMONICS[h] > rate * 0.45)
                    continue;
                const double w = 2 * std::numbers::pi * f * HARMONICS[h] / rate;
                for (std::size_t i = 0; i < frames && first + i < clip.frames(); ++i) {
                    const double t = i / rate;
                    const double g = envelope::gate(t, n.length + 0.03, 0.005, 0.03) * DRAWBARS[h] * 0.12;
                    clip.add(first + i, std::sin(w * static_cast<double>(i)) * g, 0);
                }
            }
            // The key click of a tonewheel organ.
            NoiseBurst click;
            click.start = n.start;
            click.attack = 0.0005;
            click.decay = 0.003;
            click.frequency = 2500;
            click.gain = 0.08;
            // Added once for each key, so the final chord gets four clicks at the same moment.
            addNoiseBurst(clip, click, noise);
        }
    }
    // The rotating speaker: the sound swings between the ears and throbs.
    for (std::size_t i = 0; i < clip.frames(); ++i) {
        const double t = i / rate;
        // The channels move in opposite directions, 6.5 times a second: at swing 1 the left is
        // multiplied by 1.25 and the right by 0.75.
        const double swing = std::sin(2 * std::numbers::pi * 6.5 * t);
        clip.left[i] = static_cast<float>(clip.left[i] * (1.0 + 0.25 * swing));
        clip.right[i] = static_cast<float>(clip.right[i] * (1.0 - 0.25 * swing));
    }
    Reverb(sampleRate, BALLPARK).process(clip);
    clip.fadeEdges(0.002, 0.05);
    clip.normalise(0.4);
    return clip;
}

AudioClip makeBaseballTrumpets(int sampleRate, const SoundTimings&)
{
    // The bugle "charge": four rising notes, a step back and the long top note.
    struct Note {
        double start;
        double length;
        int key;
    };
    const std::array<Note, 6> call { { { 0.0, 0.12, 67 }, { 0.14, 0.12, 72 }, { 0.28, 0.12, 76 }, { 0.42, 0.3, 79 },
        { 0.76, 0.12, 76 }, { 0.9, 0.75, 79 } } };
    const double rate = sampleRate;
    AudioClip clip(sampleRate, 2.1);
    // Detuning, pan and a delay of 6 ms per player keep the three from merging into one
    // instrument; 1.004 is about 7 cents sharp.
    const std::array<double, 3> detune { 1.0, 1.004, 0.997 };
    const std::array<double, 3> pans { -0.4, 0.0, 0.4 };
    for (std::size_t player = 0; player < detune.size(); ++player) {
        for (const Note& n : call) {
            Oscillator bell(rate, 0.2 * player);
            // Passes sound unchanged until set is called, which happens at frame 0, before the
            // first sample is filtered.
            Biquad brightness;
            const double f = midiToHz(n.key) * detune[player];
            const double length = n.length + 0.04;
            const std::size_t first = clip.frameAt(n.start + 0.006 * player);
            const auto frames = static_cast<std::size_t>(length * rate);
            for (std::size_t i = 0; i < frames && first + i < clip.frames(); ++i) {
                const double t = i / rate;
                const double env = envelope::gate(t, length, 0.025, 0.06);
                // Brass brightens as it gets louder; vibrato comes in on held notes.
                if (i % 32 == 0)
                    brightness.set(Biquad::Kind::lowPass, rate, 700 + 3800 * env, 1.2);
                // The short notes last 0.16 s with their tail and never reach this point, so only
                // the 0.3 s and 0.75 s notes waver.
                const double vibrato = 1.0 + (t > 0.2 ? 0.006 * std::sin(2 * std::numbers::pi * 5.5 * t) : 0.0);
                clip.add(first + i, brightness.process(bell.saw(f * vibrato)) * env * 0.3, pans[player]);
            }
        }
    }
    // The last player's final note ends near 1.7 s, leaving about 0.4 s for the echo.
    Reverb(sampleRate, BALLPARK).process(clip);
    clip.fadeEdges(0.002, 0.05);
    clip.normalise(0.42);
    return clip;
}

} // namespace zorvath::art
