/*
 * Mixes synthesised voices into an existing AudioClip: struck objects, noise bursts, sung vowels,
 * crowds, thumps and zaps. Each function turns its start time into a frame, then adds samples on
 * top of what is there, stopping at the end of the clip instead of lengthening it. The crowd
 * functions are built from the simpler ones: shouts and babble from utterances, applause from
 * noise bursts. Random voices share the caller's NoiseGenerator, so the order of calls and of
 * draws is part of the result: an added, removed or moved draw changes whatever is drawn after it.
 */
#include "art/sound/SynthVoices.h"

#include "art/sound/Envelope.h"
#include "art/sound/OnePole.h"
#include "art/sound/Oscillator.h"
#include "art/sound/SmoothRandom.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace zorvath::art {

namespace {

// Filter coefficients follow a sweep every few frames: cheap, and still too fast to hear steps.
constexpr std::size_t COEFFICIENT_INTERVAL = 32;

double lerp(double a, double b, double x)
{
    return a + (b - a) * x;
}

// Mixes each formant separately in Hz. Halfway from VOWEL_AH to VOWEL_OO gives 560, 990 and 2425.
Vowel mixVowels(const Vowel& a, const Vowel& b, double x)
{
    return Vowel { lerp(a.f1, b.f1, x), lerp(a.f2, b.f2, x), lerp(a.f3, b.f3, x) };
}

// Glides by equal ratios, not equal steps in Hz, so the pitches must be above zero. With a peak
// there are two glides that meet at pitchPeak: 200 to 300 to 150 with peakAt 0.4 gives about 245
// Hz at x = 0.2 and about 212 Hz at x = 0.7.
double pitchAt(const Utterance& u, double x)
{
    if (u.pitchPeak <= 0)
        return u.pitchFrom * std::pow(u.pitchTo / u.pitchFrom, x);
    if (x < u.peakAt)
        return u.pitchFrom * std::pow(u.pitchPeak / u.pitchFrom, x / u.peakAt);
    return u.pitchPeak * std::pow(u.pitchTo / u.pitchPeak, (x - u.peakAt) / (1.0 - u.peakAt));
}

} // namespace

void addImpact(AudioClip& clip, double start, std::span<const Partial> partials, double gain, double pan)
{
    const double rate = clip.sampleRate;
    const std::size_t first = clip.frameAt(start);
    // A rotating phasor per partial: one complex multiply a frame instead of a sine and an exp.
    for (const Partial& p : partials) {
        // Leaves out partials close to or above half the sample rate, which would fold back as
        // wrong, lower tones. At 44100 Hz the limit is 21168 Hz; the other partials still sound.
        if (p.frequency >= rate * 0.48)
            continue;
        const double w = 2.0 * std::numbers::pi * p.frequency / rate;
        // The angle sets the pitch and the magnitude the decay: after decay * rate multiplications
        // the phasor has shrunk to 1/e.
        const std::complex<double> turn = std::polar(std::exp(-1.0 / (p.decay * rate)), w);
        // Starting at i makes the imaginary part a cosine, at full height on the first frame,
        // which is why the onset ramp below has to start from zero.
        std::complex<double> phasor(0.0, 1.0);
        // Nine time constants take the partial down to e^-9, about -78 dB, so the cut is not
        // heard. A decay of 0.05 s at 44100 Hz runs for about 19,845 frames.
        const auto frames = static_cast<std::size_t>(p.decay * rate * 9.0);
        // A quarter-millisecond onset keeps the strike crisp without a hard step.
        const double onset = std::max(1.0, rate * 0.00025);
        for (std::size_t i = 0; i < frames && first + i < clip.frames(); ++i) {
            const double ramp = std::min(1.0, static_cast<double>(i) / onset);
            clip.add(first + i, phasor.imag() * p.amplitude * gain * ramp, pan);
            phasor *= turn;
        }
    }
}

// Filters white noise and shapes it with an attack and a decay. One noise value is drawn per
// rendered frame, so the sample rate, the burst length and the end of the clip all affect how far
// the generator moves on.
void addNoiseBurst(AudioClip& clip, const NoiseBurst& b, NoiseGenerator& noise)
{
    const double rate = clip.sampleRate;
    const std::size_t first = clip.frameAt(b.start);
    const double length = b.attack + b.decay * 8.0;
    const auto frames = static_cast<std::size_t>(length * rate);
    Biquad filter(b.kind, rate, b.frequency, b.q);
    for (std::size_t i = 0; i < frames && first + i < clip.frames(); ++i) {
        const double t = i / rate;
        // The sweep is timed over the whole burst, so frequencyEnd is approached only in the
        // nearly silent tail. Without a sweep the filter keeps the settings from its constructor.
        if (b.frequencyEnd > 0 && i % COEFFICIENT_INTERVAL == 0)
            filter.set(b.kind, rate, envelope::glide(t, length, b.frequency, b.frequencyEnd), b.q);
        const double v = filter.process(noise.white()) * envelope::attackDecay(t, b.attack, b.decay);
        clip.add(first + i, v * b.gain, b.pan);
    }
}

void addUtterance(AudioClip& clip, const Utterance& u, NoiseGenerator& noise)
{
    const double rate = clip.sampleRate;
    const std::size_t first = clip.frameAt(u.start);
    const auto frames = static_cast<std::size_t>(u.length * rate);
    // A random starting phase, like that of the vibrato below, keeps voices that begin together
    // from moving in step and sounding like one.
    Oscillator source(rate, noise.unit());
    const double vibratoPhase = noise.unit() * 2.0 * std::numbers::pi;
    // These have no settings yet; the first pass of the block loop sets them before any sample
    // goes through.
    Biquad f1, f2, f3;
    OnePole tilt(rate, 3500);
    // Pitch, vowel and loudness move slowly: they are set per block and the loudness is ramped
    // linearly across it, which keeps a crowd of voices affordable.
    for (std::size_t block = 0; block < frames && first + block < clip.frames(); block += COEFFICIENT_INTERVAL) {
        const double t = block / rate;
        const double x = t / u.length;
        const Vowel v = mixVowels(u.vowelFrom, u.vowelTo, x);
        // Dividing the centre by a fixed width gives a Q that keeps the band equally wide in Hz as
        // the vowel moves: 90 Hz here, with a Q of about 8.9 at 800 Hz.
        f1.set(Biquad::Kind::bandPass, rate, v.f1, v.f1 / 90.0);
        f2.set(Biquad::Kind::bandPass, rate, v.f2, v.f2 / 110.0);
        f3.set(Biquad::Kind::bandPass, rate, v.f3, v.f3 / 160.0);
        // ln 2 / 12: a semitone as a small ratio.
        const double wobble
            = 1.0 + u.vibrato * 0.0577623 * std::sin(2.0 * std::numbers::pi * u.vibratoRate * t + vibratoPhase);
        const double pitch = pitchAt(u, x) * wobble;
        // The last block may be short. The subtraction cannot wrap, because the loop condition has
        // already shown that first lies inside the clip.
        const std::size_t end = std::min({ block + COEFFICIENT_INTERVAL, frames, clip.frames() - first });
        const double g0 = u.gain * envelope::gate(t, u.length, u.attack, u.release);
        // This is the gate at the start of the next block, so each ramp ends where the next begins
        // and no step is heard. A short last block keeps the same slope and just stops early.
        const double g1 = u.gain * envelope::gate((block + COEFFICIENT_INTERVAL) / rate, u.length, u.attack, u.release);
        for (std::size_t i = block; i < end; ++i) {
            const double g = g0 + (g1 - g0) * static_cast<double>(i - block) / COEFFICIENT_INTERVAL;
            const double buzz = source.saw(pitch);
            // A breath of 0.25 gives 0.75 of the saw plus 0.375 of noise. Noise is drawn even when
            // breath is 0, so that setting does not shift later draws.
            const double excitation = tilt.lowPass(buzz * (1.0 - u.breath) + noise.white() * u.breath * 1.5);
            const double voiced = f1.process(excitation) + 0.6 * f2.process(excitation) + 0.25 * f3.process(excitation);
            clip.add(first + i, voiced * g, u.pan);
        }
    }
}

// Builds every voice from the shared settings with its own random variations and adds it as an
// utterance.
void addCrowdShout(AudioClip& clip, const CrowdShout& s, NoiseGenerator& noise)
{
    for (int v = 0; v < s.voices; ++v) {
        Utterance u;
        // A positive value makes the voice late, a negative one early.
        const double early = noise.range(-s.timingSpread, s.timingSpread);
        u.start = std::max(0.0, s.start + early);
        // Taking the shift off again keeps the endings together: a shout at 1 s lasting 2 s,
        // shifted by 0.1, starts at 1.1 and lasts 1.9, then gets a separate spread of its own. The
        // floor of 0.1 s keeps the length positive.
        u.length = std::max(0.1, s.length - early + noise.range(-s.timingSpread, s.timingSpread));
        // Attack and release are held to 40% and 50% of the length, so they cannot overlap even in
        // the shortest voice.
        u.attack = std::min(u.length * 0.4, s.attack * noise.range(0.7, 1.3));
        u.release = std::min(u.length * 0.5, s.release * noise.range(0.7, 1.3));
        u.pitchFrom = noise.range(s.pitchLow, s.pitchHigh);
        u.pitchTo = u.pitchFrom * s.pitchBend * noise.range(0.95, 1.05);
        if (s.pitchPeak > 0) {
            // The peak is a ratio to this voice's own starting pitch: 1.4 on a 200 Hz voice gives
            // 266 to 294 Hz.
            u.pitchPeak = u.pitchFrom * s.pitchPeak * noise.range(0.95, 1.05);
            u.peakAt = noise.range(0.3, 0.5);
        }
        // vowelsFrom must hold at least one vowel; only vowelsTo may be empty.
        u.vowelFrom = s.vowelsFrom[static_cast<std::size_t>(noise.below(static_cast<int>(s.vowelsFrom.size())))];
        u.vowelTo = s.vowelsTo.empty()
            ? u.vowelFrom
            : s.vowelsTo[static_cast<std::size_t>(noise.below(static_cast<int>(s.vowelsTo.size())))];
        u.vibrato = s.vibrato * noise.range(0.5, 1.5);
        u.vibratoRate = noise.range(4.5, 7.0);
        u.breath = s.breath;
        // Unrelated voices add up by power, so dividing by the square root keeps the loudness
        // roughly steady as the count changes: 16 voices are each scaled by 1/4.
        u.gain = s.gain * noise.range(0.6, 1.0) / std::sqrt(static_cast<double>(s.voices));
        u.pan = noise.range(-0.8, 0.8);
        addUtterance(clip, u, noise);
    }
}

void addBabble(AudioClip& clip, int talkers, double start, double length, double gain, NoiseGenerator& noise)
{
    static constexpr Vowel VOWELS[] = { VOWEL_AH, VOWEL_EH, VOWEL_EE, VOWEL_OH, VOWEL_OO, VOWEL_UH, VOWEL_AE };
    for (int k = 0; k < talkers; ++k) {
        // Each talker keeps one base pitch from a lower or a higher range, with even odds, and the
        // syllables vary around it.
        const double voicePitch = noise.unit() < 0.5 ? noise.range(95, 140) : noise.range(170, 240);
        const double pan = noise.range(-0.9, 0.9);
        const double level = gain * noise.range(0.4, 1.0) / std::sqrt(static_cast<double>(talkers));
        // Starting up to half a second early puts talkers at different points of their speech when
        // the babble begins.
        double t = start - noise.range(0, 0.5);
        while (t < start + length) {
            Utterance u;
            u.length = noise.range(0.12, 0.32);
            u.start = t;
            u.attack = 0.03;
            u.release = u.length * 0.45;
            u.pitchFrom = voicePitch * noise.range(0.85, 1.2);
            u.pitchTo = u.pitchFrom * noise.range(0.8, 1.1);
            // The 7 must match the number of vowels in the array.
            u.vowelFrom = VOWELS[noise.below(7)];
            u.vowelTo = VOWELS[noise.below(7)];
            u.breath = 0.3;
            u.gain = level;
            u.pan = pan;
            // A syllable before the start of the clip is skipped, but time still moves on past it.
            if (u.start >= 0)
                addUtterance(clip, u, noise);
            // Pauses between phrases, shorter gaps between syllables.
            t += u.length + (noise.unit() < 0.2 ? noise.range(0.3, 0.9) : noise.range(0.02, 0.08));
        }
    }
}

void addNoiseBed(AudioClip& clip, const NoiseBed& bed, NoiseGenerator& noise)
{
    const double rate = clip.sampleRate;
    const std::size_t first = clip.frameAt(bed.start);
    const auto frames = static_cast<std::size_t>(bed.length * rate);
    // The low-pass takes the upper limit and the high-pass the lower one, so what lies between
    // them remains. Each ear has its own filters because a filter carries state from sample to
    // sample.
    Biquad lowL(Biquad::Kind::lowPass, rate, bed.high, 0.7), lowR(Biquad::Kind::lowPass, rate, bed.high, 0.7);
    Biquad highL(Biquad::Kind::highPass, rate, bed.low, 0.7), highR(Biquad::Kind::highPass, rate, bed.low, 0.7);
    // The different rates, such as 0.5 and 0.65, keep the swells of the two ears from moving
    // together.
    SmoothRandom swellL(noise, rate, bed.swellRate), swellR(noise, rate, bed.swellRate * 1.3);
    for (std::size_t i = 0; i < frames && first + i < clip.frames(); ++i) {
        const double t = i / rate;
        const double g = bed.gain * envelope::gate(t, bed.length, bed.attack, bed.release);
        const double l = lowL.process(highL.process(noise.white())) * (1.0 - bed.swellDepth * swellL.next());
        const double r = lowR.process(highR.process(noise.white())) * (1.0 - bed.swellDepth * swellR.next());
        // Written straight to the channels, since each side has its own signal and there is
        // nothing to pan.
        clip.left[first + i] += static_cast<float>(l * g);
        clip.right[first + i] += static_cast<float>(r * g);
    }
}

void addApplause(AudioClip& clip, double start, double length, double attack, double release, int clappers, double gain,
    NoiseGenerator& noise)
{
    for (int k = 0; k < clappers; ++k) {
        // Each clapper keeps a basic pace of about 3 to 5.5 claps a second, a place and a tone;
        // single claps vary a little around them.
        const double interval = noise.range(0.18, 0.32);
        const double pan = noise.range(-0.9, 0.9);
        const double tone = noise.range(900, 2600);
        const double level = gain * noise.range(0.4, 1.0) / std::sqrt(static_cast<double>(clappers));
        for (double t = start + noise.range(0, interval); t < start + length; t += interval * noise.range(0.9, 1.1)) {
            NoiseBurst clap;
            clap.start = t;
            clap.attack = 0.0015;
            clap.decay = noise.range(0.008, 0.016);
            clap.frequency = tone * noise.range(0.9, 1.1);
            clap.q = 1.2;
            // The gate is read once per clap, so the applause swells and fades through the
            // loudness of whole claps.
            clap.gain = level * envelope::gate(t - start, length, attack, release) * noise.range(0.6, 1.0);
            clap.pan = pan;
            addNoiseBurst(clip, clap, noise);
        }
    }
}

void addThump(
    AudioClip& clip, double start, double from, double to, double sweep, double decay, double gain, double pan)
{
    const double rate = clip.sampleRate;
    const std::size_t first = clip.frameAt(start);
    const auto frames = static_cast<std::size_t>(decay * 9.0 * rate);
    Oscillator tone(rate);
    // The exponential glide as a constant ratio per frame, and then the end pitch.
    const double ratio = std::pow(to / from, 1.0 / std::max(1.0, sweep * rate));
    // With a sweep of 0 this is 0 and the ratio covers the whole drop in one step: the first frame
    // plays `from` and the rest `to`.
    const auto sweepFrames = static_cast<std::size_t>(sweep * rate);
    double pitch = from;
    for (std::size_t i = 0; i < frames && first + i < clip.frames(); ++i) {
        const double t = i / rate;
        clip.add(first + i, tone.sine(pitch) * envelope::attackDecay(t, 0.001, decay) * gain, pan);
        // Setting the end pitch outright, instead of multiplying on, stops the glide there and
        // removes any rounding drift.
        pitch = i + 1 < sweepFrames ? pitch * ratio : to;
    }
}

void addZap(AudioClip& clip, double start, double length, double from, double to, double gain, double pan)
{
    const double rate = clip.sampleRate;
    const std::size_t first = clip.frameAt(start);
    const auto frames = static_cast<std::size_t>(length * rate);
    Oscillator carrier(rate);
    Oscillator modulator(rate);
    for (std::size_t i = 0; i < frames && first + i < clip.frames(); ++i) {
        const double t = i / rate;
        const double f = envelope::glide(t, length, from, to);
        // A modulator a fifth and a bit above, its depth dying with the sound: buzzy at the start.
        const double index = 3.0 * (1.0 - t / length);
        // Halfway through, index is 1.5, so the carrier swings between 0.25 and 1.75 times f. The
        // modulator follows the same glide, which keeps the character of the tone as it falls.
        const double v = carrier.sine(f * (1.0 + index * 0.5 * modulator.sine(f * 1.53)));
        clip.add(first + i, v * envelope::attackDecay(t, 0.002, length * 0.35) * gain, pan);
    }
}

} // namespace zorvath::art
