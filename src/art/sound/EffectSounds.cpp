/*
 * Synthesises five short stereo effects from noise bursts, thumps, struck partials and
 * oscillators, with no recorded samples. Each public function creates one noise generator from its
 * own constant and a clip of fixed length, then adds layers into that clip. The generator is
 * passed by reference through the layers, so adding, removing or reordering a random draw alters
 * those after it. Edge fades and normalising close every function, so layer gains only set the
 * balance between layers, not the final level.
 */
#include "art/sound/SoundSynthesis.h"

#include "art/sound/Biquad.h"
#include "art/sound/Envelope.h"
#include "art/sound/NoiseGenerator.h"
#include "art/sound/OnePole.h"
#include "art/sound/Oscillator.h"
#include "art/sound/Reverb.h"
#include "art/sound/SmoothRandom.h"
#include "art/sound/SynthVoices.h"

#include <array>
#include <cmath>
#include <numbers>

namespace zorvath::art {

namespace {

// The smash, the spark and the spotlights share these settings, so a change here moves all three;
// the teleport passes its own and the flaming ball stays dry.
constexpr Reverb::Settings STADIUM { 0.86, 0.35, 0.3, 1.0 };

// A single electric snap: a very short high burst.
void addCrackle(AudioClip& clip, double time, double gain, double pan, NoiseGenerator& noise)
{
    NoiseBurst snap;
    snap.start = time;
    snap.attack = 0.0002;
    snap.decay = noise.range(0.0008, 0.003);
    snap.kind = Biquad::Kind::highPass;
    snap.frequency = noise.range(2000, 5000);
    snap.q = 0.7;
    snap.gain = gain;
    snap.pan = pan;
    addNoiseBurst(clip, snap, noise);
}

// Mains buzz switched on and off in random bursts: the fizz of a live wire.
void addFizz(AudioClip& clip, double start, double length, double hum, double gain, NoiseGenerator& noise)
{
    const double rate = clip.sampleRate;
    Oscillator buzz(rate);
    Biquad band(Biquad::Kind::bandPass, rate, 2200, 0.8);
    Biquad hiss(Biquad::Kind::highPass, rate, 4000, 0.7);
    SmoothRandom bursts(noise, rate, 18);
    const std::size_t first = clip.frameAt(start);
    const auto frames = static_cast<std::size_t>(length * rate);
    for (std::size_t i = 0; i < frames && first + i < clip.frames(); ++i) {
        const double t = i / rate;
        // Only the upper half of the random curve opens the gate: 0.5 and below give silence, 0.75
        // gives 0.5.
        const double on = std::max(0.0, bursts.next() * 2.0 - 1.0);
        // Computed even while the gate is shut, so the buzz and both filters run on through the
        // gaps instead of restarting with each burst.
        const double v = band.process(buzz.saw(hum)) * 0.7 + hiss.process(noise.white()) * 0.5;
        // The decay scales with the length: for 0.9 s the time constant is 0.315 s, which leaves
        // about 6% of the level when the loop stops.
        clip.add(first + i, v * on * gain * envelope::attackDecay(t, 0.01, length * 0.35), 0);
    }
}

} // namespace

AudioClip makeFlamingBall(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x464c414dull);
    AudioClip clip(sampleRate, 0.3);
    NoiseBurst whoosh;
    whoosh.attack = 0.1;
    whoosh.decay = 0.06;
    whoosh.frequency = 500;
    whoosh.frequencyEnd = 2200;
    whoosh.q = 1.2;
    addNoiseBurst(clip, whoosh, noise);
    NoiseBurst roar = whoosh;
    roar.kind = Biquad::Kind::lowPass;
    roar.attack = 0.05;
    roar.decay = 0.1;
    roar.frequency = 350;
    // The copy brings the whoosh's 2200 with it, so the sweep's end has to be reset here.
    roar.frequencyEnd = 0;
    roar.q = 0.9;
    roar.gain = 0.9;
    addNoiseBurst(clip, roar, noise);
    for (int k = 0; k < 25; ++k)
        addCrackle(clip, noise.range(0.02, 0.27), noise.range(0.1, 0.35), noise.range(-0.5, 0.5), noise);
    clip.fadeEdges(0.005, 0.04);
    clip.normalise(0.4);
    return clip;
}

AudioClip makeTvSmash(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x5456ull);
    AudioClip clip(sampleRate, 1.0);
    addThump(clip, 0, 120, 60, 0.04, 0.05, 0.4);
    NoiseBurst crack;
    crack.attack = 0.0005;
    crack.decay = 0.02;
    crack.kind = Biquad::Kind::highPass;
    crack.frequency = 2500;
    crack.gain = 1.2;
    addNoiseBurst(clip, crack, noise);
    NoiseBurst shatter = crack;
    shatter.attack = 0.002;
    shatter.decay = 0.12;
    shatter.frequency = 4000;
    shatter.gain = 0.5;
    addNoiseBurst(clip, shatter, noise);
    // Shards: most fall at once, the last ones tinkle down a little later.
    for (int k = 0; k < 70; ++k) {
        // Exponentially spread times: a draw of 0 lands at 0.004 s, 0.5 at about 0.087 s. The
        // 0.999 keeps the logarithm's argument above zero even for a draw of 1, which lands near
        // 0.83 s.
        const double t = 0.004 - 0.12 * std::log(1.0 - noise.unit() * 0.999);
        if (t > 0.9)
            continue;
        const double f = noise.range(2500, 9000);
        const std::array<Partial, 2> shard { { { f, noise.range(0.01, 0.04), 1.0 },
            { f * noise.range(1.3, 1.9), noise.range(0.005, 0.02), 0.5 } } };
        addImpact(clip, t, shard, 0.9 * std::exp(-t / 0.3) * noise.range(0.4, 1.0), noise.range(-0.8, 0.8));
    }
    addFizz(clip, 0.04, 0.9, 100, 0.35, noise);
    Reverb(sampleRate, STADIUM).process(clip);
    // No fade at the start, because the crack's attack lasts only half a millisecond and a ramp
    // would blunt it.
    clip.fadeEdges(0, 0.05);
    clip.normalise(0.49);
    return clip;
}

AudioClip makeTeleport(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x54454cull);
    AudioClip clip(sampleRate, 1.0);
    const double rate = sampleRate;
    constexpr double LENGTH = 0.85;
    constexpr std::array<double, 4> RATIOS { 1.0, 1.5, 2.0, 3.0 };
    std::array<Oscillator, 4> voices { Oscillator(rate), Oscillator(rate, 0.25), Oscillator(rate, 0.5),
        Oscillator(rate, 0.75) };
    for (std::size_t i = 0; i < clip.frames(); ++i) {
        const double t = i / rate;
        if (t >= LENGTH)
            break;
        // Equal times give equal musical steps: 220 Hz rises three octaves to 1760 Hz, passing
        // about 622 Hz halfway, at 0.425 s.
        const double base = envelope::glide(t, LENGTH, 220, 1760);
        const double shimmer = 1.0 + 0.015 * std::sin(2 * std::numbers::pi * 7 * t);
        const double tremolo = 0.7 + 0.3 * std::sin(2 * std::numbers::pi * 12 * t);
        double v = 0;
        for (std::size_t k = 0; k < voices.size(); ++k)
            v += voices[k].triangle(base * RATIOS[k] * shimmer) / (1.0 + k);
        const double pan = 0.6 * std::sin(2 * std::numbers::pi * 1.2 * t);
        // The gate rises for 0.15 s, holds until 0.5 s and reaches 0 at 0.85 s, so leaving the
        // loop there makes no click.
        clip.add(i, v * tremolo * 0.4 * envelope::gate(t, LENGTH, 0.15, 0.35), pan);
    }
    NoiseBurst whoosh;
    whoosh.attack = 0.35;
    whoosh.decay = 0.12;
    whoosh.frequency = 400;
    whoosh.frequencyEnd = 6000;
    whoosh.q = 1.5;
    whoosh.gain = 0.5;
    addNoiseBurst(clip, whoosh, noise);
    for (int k = 0; k < 20; ++k) {
        const std::array<Partial, 1> sparkle { { { noise.range(3000, 8000), 0.03, 1.0 } } };
        addImpact(clip, noise.range(0.1, 0.8), sparkle, 0.08, noise.range(-0.8, 0.8));
    }
    Reverb(sampleRate, { 0.88, 0.3, 0.4, 1.0 }).process(clip);
    clip.fadeEdges(0.005, 0.05);
    clip.normalise(0.4);
    return clip;
}

AudioClip makeElecticitySpark(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x535041524bull);
    AudioClip clip(sampleRate, 1.0);
    addZap(clip, 0, 0.22, 2500, 300, 0.7);
    // Snaps come in clusters that thin out as the charge drains.
    double t = 0.005;
    // The 0.9 limit keeps the 1.0 - t gain positive and starts the last snaps before 0.93 s,
    // inside the one-second clip.
    while (t < 0.9) {
        const int cluster = 2 + noise.below(6);
        for (int k = 0; k < cluster; ++k)
            addCrackle(
                clip, t + noise.range(0, 0.03), noise.range(0.3, 1.0) * (1.0 - t), noise.range(-0.6, 0.6), noise);
        // Gaps widen with time: 0.03 to 0.12 s at the start, nearly double that by 0.9 s.
        t += noise.range(0.03, 0.12) * (1.0 + t);
    }
    addFizz(clip, 0.0, 0.95, 120, 0.5, noise);
    Reverb(sampleRate, STADIUM).process(clip);
    clip.fadeEdges(0, 0.05);
    clip.normalise(0.45);
    return clip;
}

AudioClip makeSpotlightsOnOff(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x53504f54ull);
    AudioClip clip(sampleRate, 0.5);
    addThump(clip, 0, 160, 80, 0.03, 0.05, 0.7);
    const std::array<Partial, 4> contactor { { { 380, 0.06, 0.8 }, { 610, 0.05, 0.7 }, { 960, 0.035, 0.6 },
        { 1730, 0.02, 0.4 } } };
    addImpact(clip, 0.001, contactor, 1.0, 0);
    NoiseBurst snap;
    snap.attack = 0.0004;
    snap.decay = 0.005;
    snap.kind = Biquad::Kind::highPass;
    snap.frequency = 2000;
    snap.gain = 0.6;
    addNoiseBurst(clip, snap, noise);
    // The lamps' ballast hums as the current comes on and settles.
    const double rate = sampleRate;
    Oscillator hum(rate);
    OnePole dark(rate, 800);
    for (std::size_t i = 0; i < clip.frames(); ++i) {
        const double t = i / rate;
        clip.add(i, dark.lowPass(hum.saw(100)) * 0.35 * envelope::attackDecay(t, 0.005, 0.12), 0);
    }
    Reverb(sampleRate, STADIUM).process(clip);
    // Weakens the hum's 100 Hz fundamental, so mostly its overtones are left. It has to come
    // before normalising, which then sets the level of what remains.
    clip.highPass(250);
    clip.fadeEdges(0, 0.04);
    clip.normalise(0.45);
    return clip;
}

} // namespace zorvath::art
