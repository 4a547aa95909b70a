#include "art/sound/SoundSynthesis.h"

#include "art/sound/Biquad.h"
#include "art/sound/Envelope.h"
#include "art/sound/Looping.h"
#include "art/sound/NoiseGenerator.h"
#include "art/sound/Oscillator.h"
#include "art/sound/Reverb.h"
#include "art/sound/SynthVoices.h"

#include <array>
#include <cmath>

namespace zorvath::art {

namespace {

double midiToHz(int note)
{
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

void addKick(AudioClip& clip, double t, NoiseGenerator& noise)
{
    // A punchy kick whose body a small speaker still plays; the sub is only a tail.
    addThump(clip, t, 190, 70, 0.03, 0.07, 0.55);
    NoiseBurst beater;
    beater.start = t;
    beater.attack = 0.0005;
    beater.decay = 0.003;
    beater.kind = Biquad::Kind::lowPass;
    beater.frequency = 3000;
    beater.gain = 0.6;
    addNoiseBurst(clip, beater, noise);
}

void addSnare(AudioClip& clip, double t, NoiseGenerator& noise)
{
    NoiseBurst body;
    body.start = t;
    body.attack = 0.001;
    body.decay = 0.06;
    body.frequency = 1800;
    body.q = 0.7;
    body.gain = 0.7;
    addNoiseBurst(clip, body, noise);
    NoiseBurst wires = body;
    wires.kind = Biquad::Kind::highPass;
    wires.frequency = 5000;
    wires.decay = 0.04;
    wires.gain = 0.35;
    addNoiseBurst(clip, wires, noise);
    addThump(clip, t, 210, 170, 0.02, 0.04, 0.4);
}

void addHat(AudioClip& clip, double t, bool open, NoiseGenerator& noise)
{
    NoiseBurst hat;
    hat.start = t;
    hat.attack = 0.0005;
    hat.decay = open ? 0.05 : 0.012;
    hat.kind = Biquad::Kind::highPass;
    hat.frequency = 8000;
    hat.gain = 0.22;
    hat.pan = 0.3;
    addNoiseBurst(clip, hat, noise);
}

// A plucked synth bass: saw and a square an octave down, through a filter that closes fast.
void addBass(AudioClip& clip, double start, double length, double frequency)
{
    const double rate = clip.sampleRate;
    Oscillator saw(rate), sub(rate);
    Biquad filter;
    const std::size_t first = clip.frameAt(start);
    const auto frames = static_cast<std::size_t>((length + 0.02) * rate);
    for (std::size_t i = 0; i < frames && first + i < clip.frames(); ++i) {
        const double t = i / rate;
        if (i % 32 == 0)
            filter.set(Biquad::Kind::lowPass, rate, 250 + 1800 * std::exp(-t / 0.05), 1.5);
        const double v = filter.process(saw.saw(frequency) + 0.5 * sub.square(frequency * 0.5));
        clip.add(first + i, v * 0.3 * envelope::gate(t, length + 0.02, 0.003, 0.03), 0);
    }
}

// The lead: a narrow pulse with a little vibrato.
void addLead(AudioClip& clip, double start, double length, double frequency, double pan)
{
    const double rate = clip.sampleRate;
    Oscillator pulse(rate);
    Biquad filter(Biquad::Kind::lowPass, rate, 3500, 0.8);
    const std::size_t first = clip.frameAt(start);
    const auto frames = static_cast<std::size_t>((length + 0.05) * rate);
    for (std::size_t i = 0; i < frames && first + i < clip.frames(); ++i) {
        const double t = i / rate;
        const double bend = 1.0 + 0.004 * std::sin(2 * 3.14159265358979 * 6 * t);
        const double env = envelope::gate(t, length + 0.05, 0.004, 0.05) * (0.6 + 0.4 * std::exp(-t / 0.06));
        // The narrow pulse less its mean, so the notes add no offset.
        const double v = pulse.square(frequency * bend, 0.3) + 0.4;
        clip.add(first + i, filter.process(v) * 0.4 * env, pan);
    }
}

} // namespace

AudioClip makeSuperSixtySecsMusic(int sampleRate, const SoundTimings&)
{
    // A minor: Am, F, C, G, one bar each, four on the floor with a sixteenth-note arpeggio.
    constexpr double BEAT = 60.0 / SUPER_SIXTY_SECS_MUSIC_BPM;
    constexpr double BAR = BEAT * SUPER_SIXTY_SECS_MUSIC_BEATS_PER_BAR;
    constexpr double LOOP = BAR * SUPER_SIXTY_SECS_MUSIC_BARS;
    constexpr double TAIL = 2.5;
    const std::array<int, 4> roots { 45, 41, 48, 43 };
    const std::array<std::array<int, 4>, 4> chords { { { 69, 72, 76, 81 }, { 65, 69, 72, 77 }, { 67, 72, 76, 79 },
        { 67, 71, 74, 79 } } };
    const std::array<int, 16> arpeggio { 0, 1, 2, 3, 2, 1, 2, 3, 0, 1, 2, 3, 3, 2, 1, 2 };
    const std::array<int, 8> bassOctaves { 0, 0, 12, 0, 0, 12, 0, 12 };

    NoiseGenerator noise(0x53535355ull);
    AudioClip clip(sampleRate, LOOP + TAIL);
    for (int bar = 0; bar < SUPER_SIXTY_SECS_MUSIC_BARS; ++bar) {
        const double barStart = bar * BAR;
        const auto chord = chords[static_cast<std::size_t>(bar % 4)];
        for (int beat = 0; beat < SUPER_SIXTY_SECS_MUSIC_BEATS_PER_BAR; ++beat) {
            const double t = barStart + beat * BEAT;
            addKick(clip, t, noise);
            if (beat % 2 == 1)
                addSnare(clip, t, noise);
            addHat(clip, t + BEAT / 2, beat == 3, noise);
        }
        for (int e = 0; e < 8; ++e)
            addBass(clip, barStart + e * BEAT / 2, BEAT / 2 * 0.8,
                midiToHz(roots[static_cast<std::size_t>(bar % 4)] + bassOctaves[static_cast<std::size_t>(e)]));
        for (int s = 0; s < 16; ++s) {
            const int note = chord[static_cast<std::size_t>(arpeggio[static_cast<std::size_t>(s)])];
            addLead(clip, barStart + s * BEAT / 4, BEAT / 4 * 0.7, midiToHz(note), s % 2 == 0 ? -0.25 : 0.25);
        }
    }
    Reverb(sampleRate, { 0.8, 0.4, 0.18, 1.0 }).process(clip);
    wrapTail(clip, clip.frameAt(LOOP));
    clip.removeOffset();
    clip.startOnZeroCrossing(0.03);
    clip.normalise(0.4);
    return clip;
}

AudioClip makeSuperSixtySecsEnd(int sampleRate, const SoundTimings&)
{
    // An air horn: a detuned minor third of buzzing reeds that scoops up into pitch.
    constexpr double LENGTH = 1.3;
    const double rate = sampleRate;
    AudioClip clip(sampleRate, 1.7);
    std::array<Oscillator, 3> reeds { Oscillator(rate), Oscillator(rate, 0.3), Oscillator(rate, 0.6) };
    const std::array<double, 3> pitches { 233.0, 234.1, 277.2 };
    Biquad horn(Biquad::Kind::bandPass, rate, 1000, 0.9);
    Biquad top(Biquad::Kind::lowPass, rate, 2600, 0.7);
    for (std::size_t i = 0; i < clip.frames(); ++i) {
        const double t = i / rate;
        if (t >= LENGTH)
            break;
        const double scoop = t < 0.05 ? 0.94 + 0.06 * t / 0.05 : 1.0;
        double v = 0;
        for (std::size_t k = 0; k < reeds.size(); ++k)
            v += reeds[k].saw(pitches[k] * scoop);
        const double shaped = top.process(v) * 0.6 + horn.process(v) * 0.8;
        clip.add(i, shaped * envelope::gate(t, LENGTH, 0.03, 0.25), 0);
    }
    Reverb(sampleRate, { 0.86, 0.35, 0.35, 1.0 }).process(clip);
    clip.fadeEdges(0.002, 0.05);
    clip.normalise(0.45);
    return clip;
}

} // namespace zorvath::art
