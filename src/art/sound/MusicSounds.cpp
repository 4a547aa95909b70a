#include "art/sound/SoundSynthesis.h"

#include "art/sound/Biquad.h"
#include "art/sound/Envelope.h"
#include "art/sound/Looping.h"
#include "art/sound/NoiseGenerator.h"
#include "art/sound/Oscillator.h"
#include "art/sound/Reverb.h"
#include "art/sound/SynthVoices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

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

// A sine at a vibrato's rate from phase 0, one complex multiply a frame.
class Vibrato {
public:
    Vibrato(double sampleRate, double frequency)
        : turn(std::polar(1.0, 2 * std::numbers::pi * frequency / sampleRate))
    { }

    double next()
    {
        const double v = phasor.imag();
        phasor *= turn;
        return v;
    }

private:
    std::complex<double> turn;
    std::complex<double> phasor { 1.0, 0.0 };
};

// The lead: a narrow pulse with a little vibrato.
void addLead(AudioClip& clip, double start, double length, double frequency, double pan)
{
    const double rate = clip.sampleRate;
    Oscillator pulse(rate);
    Biquad filter(Biquad::Kind::lowPass, rate, 3500, 0.8);
    const std::size_t first = clip.frameAt(start);
    const auto frames = static_cast<std::size_t>((length + 0.05) * rate);
    // The vibrato as a turning phasor and the pluck's fall as a ratio per frame: no sine or
    // exponential for each frame of the many notes.
    Vibrato vibrato(rate, 6);
    const double fallStep = std::exp(-1.0 / (0.06 * rate));
    double fall = 1;
    for (std::size_t i = 0; i < frames && first + i < clip.frames(); ++i) {
        const double t = i / rate;
        const double bend = 1.0 + 0.004 * vibrato.next();
        const double env = envelope::gate(t, length + 0.05, 0.004, 0.05) * (0.6 + 0.4 * fall);
        fall *= fallStep;
        // The narrow pulse less its mean, so the notes add no offset.
        const double v = pulse.square(frequency * bend, 0.3) + 0.4;
        clip.add(first + i, filter.process(v) * 0.4 * env, pan);
    }
}

// The tune: two saws a few cents apart through a soft filter, the vibrato coming in as the note
// is held.
void addMelody(AudioClip& clip, double start, double length, double frequency)
{
    const double rate = clip.sampleRate;
    Oscillator a(rate), b(rate, 0.37);
    Biquad filter(Biquad::Kind::lowPass, rate, 2800, 0.9);
    const std::size_t first = clip.frameAt(start);
    const auto frames = static_cast<std::size_t>((length + 0.08) * rate);
    Vibrato vibrato(rate, 5.5);
    for (std::size_t i = 0; i < frames && first + i < clip.frames(); ++i) {
        const double t = i / rate;
        const double depth = 0.006 * std::clamp((t - 0.12) / 0.2, 0.0, 1.0);
        const double bend = 1.0 + depth * vibrato.next();
        const double env = envelope::gate(t, length + 0.08, 0.01, 0.08);
        const double v = a.saw(frequency * bend * 1.003) + b.saw(frequency * bend * 0.997);
        clip.add(first + i, filter.process(v) * 0.22 * env, 0);
    }
}

void addCrash(AudioClip& clip, double t, NoiseGenerator& noise)
{
    NoiseBurst crash;
    crash.start = t;
    crash.attack = 0.001;
    crash.decay = 0.35;
    crash.kind = Biquad::Kind::highPass;
    crash.frequency = 5500;
    crash.gain = 0.3;
    crash.pan = -0.3;
    addNoiseBurst(clip, crash, noise);
}

// One note of the tune: its bar in the loop, where it starts in the bar and how long it lasts
// (in beats), and its MIDI note.
struct TuneNote {
    int bar;
    double beat;
    double beats;
    int note;
};

// The tune comes in at the second four bars and returns, higher, at the last four.
constexpr TuneNote TUNE[] {
    { 4, 0, 1, 76 },
    { 4, 1, 0.5, 76 },
    { 4, 1.5, 0.5, 79 },
    { 4, 2, 1, 81 },
    { 4, 3, 0.5, 79 },
    { 4, 3.5, 0.5, 76 },
    { 5, 0, 1, 77 },
    { 5, 1, 0.5, 76 },
    { 5, 1.5, 0.5, 74 },
    { 5, 2, 2, 72 },
    { 6, 0, 1, 76 },
    { 6, 1, 0.5, 79 },
    { 6, 1.5, 0.5, 84 },
    { 6, 2, 1, 83 },
    { 6, 3, 1, 79 },
    { 7, 0, 1.5, 79 },
    { 7, 1.5, 0.5, 77 },
    { 7, 2, 2, 74 },
    { 12, 0, 1, 81 },
    { 12, 1, 0.5, 84 },
    { 12, 1.5, 0.5, 83 },
    { 12, 2, 1, 81 },
    { 12, 3, 0.5, 79 },
    { 12, 3.5, 0.5, 76 },
    { 13, 0, 1, 77 },
    { 13, 1, 0.5, 81 },
    { 13, 1.5, 0.5, 79 },
    { 13, 2, 2, 77 },
    { 14, 0, 1, 76 },
    { 14, 1, 0.5, 79 },
    { 14, 1.5, 0.5, 84 },
    { 14, 2, 1, 88 },
    { 14, 3, 1, 86 },
    { 15, 0, 3, 83 },
    { 15, 3, 1, 86 },
};

} // namespace

AudioClip makeSuperSixtySecsMusic(int sampleRate, const SoundTimings&)
{
    // A minor, four sections of four bars: the groove (Am F C G), the tune over it, a lift on
    // F G Em Am that drops the kick for two bars, and the tune again an octave's reach higher,
    // its last bar closing on a snare roll back into the first.
    constexpr double BEAT = 60.0 / SUPER_SIXTY_SECS_MUSIC_BPM;
    constexpr double BAR = BEAT * SUPER_SIXTY_SECS_MUSIC_BEATS_PER_BAR;
    constexpr double LOOP = BAR * SUPER_SIXTY_SECS_MUSIC_BARS;
    constexpr double TAIL = 2.5;
    const std::array<int, 4> roots { 45, 41, 48, 43 };
    const std::array<std::array<int, 4>, 4> chords { { { 69, 72, 76, 81 }, { 65, 69, 72, 77 }, { 67, 72, 76, 79 },
        { 67, 71, 74, 79 } } };
    const std::array<int, 4> liftRoots { 41, 43, 40, 45 };
    const std::array<std::array<int, 4>, 4> liftChords { { { 65, 69, 72, 77 }, { 67, 71, 74, 79 }, { 64, 67, 71, 76 },
        { 69, 72, 76, 81 } } };
    const std::array<int, 16> arpeggio { 0, 1, 2, 3, 2, 1, 2, 3, 0, 1, 2, 3, 3, 2, 1, 2 };
    const std::array<int, 16> liftArpeggio { 0, 1, 2, 3, 0, 1, 2, 3, 1, 2, 3, 0, 1, 2, 3, 3 };
    const std::array<int, 8> bassOctaves { 0, 0, 12, 0, 0, 12, 0, 12 };

    NoiseGenerator noise(0x53535355ull);
    AudioClip clip(sampleRate, LOOP + TAIL);
    for (int bar = 0; bar < SUPER_SIXTY_SECS_MUSIC_BARS; ++bar) {
        const int section = bar / 4;
        const auto inSection = static_cast<std::size_t>(bar % 4);
        const bool lift = section == 2;
        const bool tune = section == 1 || section == 3;
        const double barStart = bar * BAR;
        const auto chord = lift ? liftChords[inSection] : chords[inSection];
        const int root = lift ? liftRoots[inSection] : roots[inSection];
        // A crash marks the lift and the tune's return (none at the top of the loop, where a
        // burst of noise would leave no quiet place for the join).
        if (bar == 8 || bar == 12)
            addCrash(clip, barStart, noise);
        for (int beat = 0; beat < SUPER_SIXTY_SECS_MUSIC_BEATS_PER_BAR; ++beat) {
            const double t = barStart + beat * BEAT;
            if (!(lift && inSection < 2))
                addKick(clip, t, noise);
            if (beat % 2 == 1 || (lift && inSection < 2 && beat == 3))
                addSnare(clip, t, noise);
            addHat(clip, t + BEAT / 2, beat == 3, noise);
            if (tune)
                for (const double sixteenth : { 0.25, 0.75 })
                    addHat(clip, t + BEAT * sixteenth, false, noise);
        }
        if (bar == SUPER_SIXTY_SECS_MUSIC_BARS - 1) {
            // The roll: sixteenths growing over beats three and four, stopping a half beat short
            // so the loop's join falls in a quiet place.
            for (int k = 0; k < 6; ++k) {
                AudioClip hit(sampleRate, 0.3);
                addSnare(hit, 0, noise);
                clip.mix(hit, barStart + 2 * BEAT + k * BEAT / 4, 0.35 + 0.1 * k);
            }
        }
        for (int e = 0; e < 8; ++e) {
            // The lift pushes the bass off the beat.
            const double at = barStart + e * BEAT / 2 + (lift && e % 2 == 1 ? BEAT / 4 : 0);
            addBass(clip, at, BEAT / 2 * 0.7, midiToHz(root + bassOctaves[static_cast<std::size_t>(e)]));
        }
        const auto& pattern = lift ? liftArpeggio : arpeggio;
        const double arpeggioGain = tune ? 0.6 : 1.0;
        for (int s = 0; s < 16; ++s) {
            const int note = chord[static_cast<std::size_t>(pattern[static_cast<std::size_t>(s)])];
            AudioClip pluck(sampleRate, BEAT / 4 + 0.1);
            addLead(pluck, 0, BEAT / 4 * 0.7, midiToHz(note), s % 2 == 0 ? -0.25 : 0.25);
            clip.mix(pluck, barStart + s * BEAT / 4, arpeggioGain);
        }
    }
    for (const TuneNote& n : TUNE)
        addMelody(clip, n.bar * BAR + n.beat * BEAT, n.beats * BEAT * 0.92, midiToHz(n.note));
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
