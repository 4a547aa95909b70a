/*
 * Synthesises four machine sounds: a wind-up, a release, a blink and a throbbing loop. Each
 * builder seeds its own noise source, so no random state passes between calls, adds its layers
 * into a clip and sets the level after the last layer and filter. The wind-up and the blink take
 * their length from the timings and throw when it is out of range; the other two have fixed
 * lengths and ignore the timings.
 */
#include "art/sound/SoundSynthesis.h"

#include "art/sound/Biquad.h"
#include "art/sound/Envelope.h"
#include "art/sound/NoiseGenerator.h"
#include "art/sound/OnePole.h"
#include "art/sound/Oscillator.h"
#include "art/sound/Reverb.h"
#include "art/sound/SynthVoices.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zorvath::art {

namespace {

// The comb feedback of 0.78 stays below 1, so the tail dies away; the dry sound keeps its full
// level.
constexpr Reverb::Settings MACHINE_HALL { 0.78, 0.4, 0.15, 1.0 };

void addRatchet(AudioClip& clip, double time, double gain)
{
    const std::array<Partial, 2> tick { { { 3000, 0.004, 1.0 }, { 4700, 0.003, 0.5 } } };
    addImpact(clip, time, tick, gain, 0.1);
}

void addShutterClick(AudioClip& clip, double time, double gain, NoiseGenerator& noise)
{
    const std::array<Partial, 2> snap { { { 2500, 0.004, 1.0 }, { 4200, 0.003, 0.6 } } };
    addImpact(clip, time, snap, gain, 0);
    NoiseBurst b;
    b.start = time;
    b.attack = 0.0004;
    b.decay = 0.003;
    b.kind = Biquad::Kind::highPass;
    b.frequency = 3000;
    b.gain = gain * 0.6;
    addNoiseBurst(clip, b, noise);
}

} // namespace

// The gap between ratchet ticks shrinks from about 0.12 s towards 0.03 s: in a 1 s wind-up it is
// 0.075 s halfway. It never reaches zero, so the tick loop ends.
AudioClip makeBowloPrepare(int sampleRate, const SoundTimings& timings)
{
    // The lower bound also keeps the length above zero, which the progress `x` divides by.
    if (timings.meterFrames < 2 || timings.meterSeconds() >= 2.0)
        throw std::invalid_argument("meter frame count must give a wind-up from 1/30 s to under 2 s");
    const double length = timings.meterSeconds();
    NoiseGenerator noise(0x50524550ull);
    AudioClip clip(sampleRate, length);
    const double rate = sampleRate;
    Oscillator whine(rate);
    Oscillator overtone(rate);
    Oscillator motor(rate);
    Biquad whineFilter;
    OnePole motorFilter(rate, 400);
    double tremoloPhase = 0;
    for (std::size_t i = 0; i < clip.frames(); ++i) {
        const double t = i / rate;
        const double x = t / length;
        // Frame 0 passes this test, so the filter is set before its first sample. The cutoff
        // climbs with the square of progress: 800 Hz at the start, 1850 Hz halfway, 5000 Hz at the
        // end.
        if (i % 32 == 0)
            whineFilter.set(Biquad::Kind::lowPass, rate, 800 + 4200 * x * x, 2.0);
        const double pitch = envelope::glide(t, length, 180, 1100);
        const double rising = 0.3 + 0.7 * x;
        const double w = whineFilter.process(whine.saw(pitch)) + 0.3 * overtone.sine(pitch * 2.0);
        // The motor spins up too: its flutter speeds from 8 to 30 a second.
        tremoloPhase += (8 + 22 * x) / rate;
        // The phase is summed frame by frame because the rate changes; the rate times `t` would
        // run ahead of it. A 1 s wind-up gets about 19 flutters, each swinging the motor between
        // half and full level.
        const double flutter = 0.75 + 0.25 * std::sin(2 * std::numbers::pi * tremoloPhase);
        const double m = motorFilter.lowPass(motor.saw(55 + 55 * x)) * flutter;
        clip.add(i, (w * 0.5 * rising + m * 0.6) * envelope::gate(t, length, 0.02, 0.01), 0);
    }
    // A pawl ticking over faster and faster as the spring winds.
    for (double t = 0.02; t < length - 0.02; t += 0.12 - 0.09 * (t / length))
        addRatchet(clip, t, 0.12);
    // The reverb adds no frames, so its tail is cut at the clip's end and the closing fade has to
    // smooth that cut.
    Reverb(sampleRate, MACHINE_HALL).process(clip);
    clip.fadeEdges(0.005, 0.008);
    clip.normalise(0.35);
    return clip;
}

AudioClip makeBowloRelease(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x52454cull);
    AudioClip clip(sampleRate, 0.25);
    addThump(clip, 0, 240, 110, 0.04, 0.04, 0.7);
    NoiseBurst hiss;
    hiss.attack = 0.002;
    hiss.decay = 0.05;
    hiss.kind = Biquad::Kind::highPass;
    hiss.frequency = 2500;
    hiss.gain = 0.45;
    addNoiseBurst(clip, hiss, noise);
    NoiseBurst puff = hiss;
    puff.kind = Biquad::Kind::bandPass;
    puff.frequency = 900;
    puff.decay = 0.03;
    puff.gain = 0.5;
    addNoiseBurst(clip, puff, noise);
    const std::array<Partial, 3> clank { { { 420, 0.05, 0.4 }, { 1130, 0.03, 0.3 }, { 2480, 0.02, 0.2 } } };
    addImpact(clip, 0.003, clank, 0.9, 0);
    clip.highPass(250);
    // No fade-in here: it would soften the attack at time 0.
    clip.fadeEdges(0, 0.03);
    clip.normalise(0.45);
    return clip;
}

AudioClip makeBowloBlink(int sampleRate, const SoundTimings& timings)
{
    if (timings.eyeClosingFrames < 2 || timings.eyeClosingSeconds() > 1.0)
        throw std::invalid_argument("eye-closing frame count must give a blink from 1/30 s to 1 s");
    const double length = timings.eyeClosingSeconds();
    NoiseGenerator noise(0x424c494eull);
    AudioClip clip(sampleRate, length);
    const double rate = sampleRate;
    const double whirrStart = std::min(0.02, length * 0.1);
    // The margins before and after the whirr take at most a quarter of the length, so the whirr
    // never vanishes. A 0.5 s blink whirrs from 0.02 s to 0.47 s, where the closing click falls; a
    // 0.1 s blink from 0.01 s to 0.085 s.
    const double whirrLength = std::max(0.0, length - whirrStart - std::min(0.03, length * 0.15));
    Oscillator motor(rate);
    Biquad body(Biquad::Kind::bandPass, rate, 900, 1.5);
    for (std::size_t i = clip.frameAt(whirrStart); i < clip.frames(); ++i) {
        const double t = i / rate - whirrStart;
        const double pitch = envelope::glide(t, whirrLength, 180, 260);
        const double buzz = body.process(motor.square(pitch)) * (0.7 + 0.3 * std::sin(2 * std::numbers::pi * 40 * t));
        clip.add(i, buzz * 2.0 * envelope::gate(t, whirrLength, 0.02, 0.03), 0);
    }
    addShutterClick(clip, 0, 0.8, noise);
    addShutterClick(clip, whirrStart + whirrLength, 1.0, noise);
    clip.fadeEdges(0, 0.006);
    clip.normalise(0.3);
    return clip;
}

AudioClip makeBowloEvilEye(int sampleRate, const SoundTimings&)
{
    // Every tone and the throb fit a whole number of cycles into the loop, and the hiss is a
    // repeated table, so the material is periodic. Two periods are rendered and the second kept:
    // by then the filters carry exactly what the previous pass leaves them.
    constexpr double LOOP = 2.0;
    constexpr double THROB = 1.5; // three throbs a loop
    NoiseGenerator noise(0x4556494cull);
    AudioClip clip(sampleRate, 2 * LOOP);
    const std::size_t period = clip.frames() / 2;
    std::vector<double> hissTable(period);
    for (double& h : hissTable)
        h = noise.white();
    const double rate = sampleRate;
    Oscillator low(rate), lowDetuned(rate), sub(rate), buzz(rate);
    Biquad tone, hissBand(Biquad::Kind::bandPass, rate, 3200, 2.0);
    for (std::size_t i = 0; i < clip.frames(); ++i) {
        const double t = i / rate;
        // Starts at 0, peaks at 1/3 s and is back at 0 at 2/3 s, so the loop's ends meet where the
        // throb is quietest.
        const double lfo = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * THROB * t);
        if (i % 32 == 0)
            tone.set(Biquad::Kind::lowPass, rate, 250 + 900 * lfo, 3.0);
        // In the 2 s loop 55 Hz makes 110 cycles, 55.5 Hz 111, 110 Hz 220 and the 27.5 Hz sub 55.
        // A new pitch must also be a multiple of 0.5 Hz or the join will jump.
        const double hum = tone.process(low.saw(55.0) + lowDetuned.saw(55.5) + 0.6 * buzz.square(110.0));
        const double v = hum * (0.45 + 0.55 * lfo) + 0.4 * sub.sine(27.5) * (0.5 + 0.5 * lfo)
            + hissBand.process(hissTable[i % period]) * 0.25 * lfo * lfo;
        clip.add(i, v, 0);
        // A slight stereo drift of the hum.
        clip.right[i] += static_cast<float>(hum * 0.15 * (lfo - 0.5));
    }
    // Below 300 Hz a phone speaker plays nothing: the hum is heard through its buzz.
    clip.highPass(300);
    // The high-pass ran over both periods before this cut, so its settling is dropped with the
    // first.
    AudioClip loop;
    loop.sampleRate = sampleRate;
    loop.left.assign(clip.left.begin() + static_cast<std::ptrdiff_t>(period), clip.left.end());
    loop.right.assign(clip.right.begin() + static_cast<std::ptrdiff_t>(period), clip.right.end());
    loop.resize(period);
    // The edges are not faded as in the other sounds, since that would leave a dip at each pass.
    loop.startOnZeroCrossing(LOOP);
    // It runs under a whole level: its throbs leave room for a hit and the crowd at once.
    loop.normalise(0.3);
    return loop;
}

} // namespace zorvath::art
