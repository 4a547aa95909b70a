#include "art/sound/SoundSynthesis.h"

#include "art/sound/NoiseGenerator.h"
#include "art/sound/Reverb.h"
#include "art/sound/SynthVoices.h"

#include <array>
#include <cmath>

namespace zorvath::art {

namespace {

// A bat struck in the open: a short slap back from the stands.
constexpr Reverb::Settings GROUND { 0.72, 0.45, 0.18, 1.0 };

NoiseBurst click(double start, Biquad::Kind kind, double frequency, double decay, double gain, double pan = 0)
{
    NoiseBurst b;
    b.start = start;
    b.attack = 0.0004;
    b.decay = decay;
    b.kind = kind;
    b.frequency = frequency;
    b.q = 0.8;
    b.gain = gain;
    b.pan = pan;
    return b;
}

AudioClip finish(AudioClip clip, double peak)
{
    clip.fadeEdges(0.0, 0.02);
    clip.normalise(peak);
    return clip;
}

// The bat's sounds must cut through the crowd on a phone: the crack of willow on leather (a
// short 2 to 6 kHz burst), then the whole hit driven into a soft limiter at the headroom ceiling
// until its loudest 50 ms reach `loudnessDb` (RMS, dB of full scale).
AudioClip finishHit(AudioClip clip, double loudnessDb)
{
    clip.fadeEdges(0.0, 0.02);
    clip.normalise(0.5);
    clip.raiseLoudness(std::pow(10.0, loudnessDb / 20), 0.5);
    return clip;
}

void addCrack(AudioClip& clip, double gain, NoiseGenerator& noise)
{
    NoiseBurst crack = click(0, Biquad::Kind::bandPass, 3500, 0.009, gain * 2.5);
    crack.q = 0.6;
    addNoiseBurst(clip, crack, noise);
}

} // namespace

AudioClip makeHit(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x4849ull);
    AudioClip clip(sampleRate, 0.4);
    const std::array<Partial, 5> willow { { { 480, 0.04, 0.5 }, { 1050, 0.035, 1.0 }, { 1720, 0.025, 0.6 },
        { 2600, 0.018, 0.4 }, { 3900, 0.01, 0.25 } } };
    addImpact(clip, 0, willow, 0.8, 0);
    addNoiseBurst(clip, click(0, Biquad::Kind::highPass, 2000, 0.004, 0.6), noise);
    addThump(clip, 0, 180, 110, 0.02, 0.03, 0.4);
    addCrack(clip, 2.0, noise);
    Reverb(sampleRate, GROUND).process(clip);
    return finishHit(clip, -14.8);
}

AudioClip makeHitBig(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x484942ull);
    AudioClip clip(sampleRate, 1.0);
    // The willow rings on after a big crack, its high modes dying first, and the stands throw it
    // back: two slaps off the near and far stands, then a tail that fades into the crowd.
    const std::array<Partial, 6> ring { { { 560, 0.1, 0.5 }, { 820, 0.13, 1.0 }, { 1310, 0.09, 0.7 },
        { 2050, 0.06, 0.5 }, { 2890, 0.04, 0.4 }, { 4100, 0.025, 0.3 } } };
    addImpact(clip, 0, ring, 0.6, 0);
    addNoiseBurst(clip, click(0, Biquad::Kind::highPass, 1500, 0.008, 1.2), noise);
    addCrack(clip, 2.4, noise);
    addThump(clip, 0, 160, 90, 0.03, 0.04, 0.7);
    AudioClip echo = clip;
    echo.highPass(400);
    clip.mix(echo, 0.11, 0.3);
    clip.mix(echo, 0.26, 0.15);
    Reverb(sampleRate, { 0.78, 0.5, 0.3, 1.0 }).process(clip);
    return finishHit(clip, -12.0);
}

AudioClip makeHitThickEdge(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x45444745ull);
    AudioClip clip(sampleRate, 0.3);
    const std::array<Partial, 3> clunk { { { 340, 0.03, 1.0 }, { 610, 0.022, 0.7 }, { 980, 0.015, 0.4 } } };
    addImpact(clip, 0, clunk, 0.8, 0);
    addNoiseBurst(clip, click(0, Biquad::Kind::lowPass, 900, 0.015, 0.5), noise);
    addCrack(clip, 1.8, noise);
    Reverb(sampleRate, GROUND).process(clip);
    return finishHit(clip, -16.8);
}

AudioClip makeHitSuperball(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x5355504552ull);
    AudioClip clip(sampleRate, 0.55);
    const std::array<Partial, 4> tock { { { 1050, 0.035, 1.0 }, { 1720, 0.025, 0.6 }, { 2600, 0.018, 0.4 },
        { 5200, 0.05, 0.3 } } };
    addImpact(clip, 0, tock, 0.6, 0);
    addNoiseBurst(clip, click(0, Biquad::Kind::highPass, 2500, 0.004, 0.5), noise);
    addZap(clip, 0.005, 0.4, 2400, 350, 0.6, -0.2);
    addZap(clip, 0.02, 0.35, 3100, 500, 0.3, 0.3);
    Reverb(sampleRate, GROUND).process(clip);
    return finish(clip, 0.42);
}

AudioClip makeHitSuperballBig(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x5355504552424947ull);
    AudioClip clip(sampleRate, 1.1);
    const std::array<Partial, 5> ring { { { 820, 0.16, 1.0 }, { 1310, 0.12, 0.8 }, { 2050, 0.09, 0.6 },
        { 2890, 0.07, 0.45 }, { 6100, 0.1, 0.25 } } };
    addImpact(clip, 0, ring, 0.6, 0);
    addNoiseBurst(clip, click(0, Biquad::Kind::highPass, 1500, 0.01, 1.0), noise);
    addZap(clip, 0.005, 0.6, 3000, 200, 0.6, -0.3);
    addZap(clip, 0.03, 0.55, 4200, 300, 0.3, 0.4);
    addThump(clip, 0.01, 90, 38, 0.2, 0.25, 1.0);
    NoiseBurst rumble = click(0.01, Biquad::Kind::lowPass, 220, 0.22, 1.2);
    rumble.attack = 0.01;
    addNoiseBurst(clip, rumble, noise);
    Reverb(sampleRate, { 0.86, 0.3, 0.35, 1.0 }).process(clip);
    return finish(clip, 0.5);
}

AudioClip makeHitGolfBall(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x474f4c46ull);
    AudioClip clip(sampleRate, 0.25);
    const std::array<Partial, 4> ping { { { 2100, 0.01, 0.3 }, { 3300, 0.012, 1.0 }, { 5200, 0.008, 0.6 },
        { 7400, 0.005, 0.4 } } };
    addImpact(clip, 0, ping, 0.8, 0);
    addNoiseBurst(clip, click(0, Biquad::Kind::highPass, 5000, 0.002, 0.7), noise);
    addCrack(clip, 0.6, noise);
    Reverb(sampleRate, GROUND).process(clip);
    return finishHit(clip, -17.0);
}

AudioClip makeHitBaseball(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x42415345ull);
    AudioClip clip(sampleRate, 0.8);
    // A hollow metal tube rings at stretched, inharmonic ratios.
    const std::array<Partial, 4> tube { { { 1250, 0.25, 1.0 }, { 2010, 0.15, 0.25 }, { 3440, 0.18, 0.5 },
        { 6740, 0.1, 0.3 } } };
    addImpact(clip, 0, tube, 0.7, 0);
    addNoiseBurst(clip, click(0, Biquad::Kind::highPass, 3000, 0.003, 0.7), noise);
    addThump(clip, 0, 200, 120, 0.02, 0.02, 0.5);
    Reverb(sampleRate, GROUND).process(clip);
    return finish(clip, 0.42);
}

AudioClip makeHitMiss(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x4d495353ull);
    AudioClip clip(sampleRate, 0.25);
    // The bat cutting the air: a broad band of noise sweeping up as the blade speeds past, the
    // hiss of its edge above it and the push of air below.
    NoiseBurst swish;
    swish.attack = 0.09;
    swish.decay = 0.035;
    swish.frequency = 700;
    swish.frequencyEnd = 2600;
    swish.q = 1.2;
    swish.pan = 0.2;
    addNoiseBurst(clip, swish, noise);
    NoiseBurst edge = swish;
    edge.frequency = 2200;
    edge.frequencyEnd = 5500;
    edge.q = 1.5;
    edge.gain = 0.45;
    addNoiseBurst(clip, edge, noise);
    NoiseBurst air = swish;
    air.kind = Biquad::Kind::lowPass;
    air.frequency = 450;
    air.frequencyEnd = 700;
    air.q = 0.7;
    air.gain = 0.6;
    addNoiseBurst(clip, air, noise);
    clip.highPass(200);
    clip.fadeEdges(0.002, 0.04);
    clip.normalise(0.45);
    return clip;
}

AudioClip makeBallBounce(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x424f554eull);
    AudioClip clip(sampleRate, 0.15);
    // Leather on hard turf: a short knock a phone speaker can play, not a sub-bass thud, with the
    // slap of the leather and the ring of the ball's shell above it.
    addThump(clip, 0, 600, 360, 0.02, 0.018, 0.8);
    const std::array<Partial, 3> shell { { { 1150, 0.014, 0.5 }, { 1900, 0.009, 0.45 }, { 3100, 0.006, 0.3 } } };
    addImpact(clip, 0, shell, 1.5, 0);
    addNoiseBurst(clip, click(0, Biquad::Kind::bandPass, 1400, 0.006, 1.6), noise);
    addNoiseBurst(clip, click(0.002, Biquad::Kind::bandPass, 3500, 0.015, 0.3), noise);
    clip.highPass(200);
    return finishHit(clip, -17.0);
}

AudioClip makeBodyBlow(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x424f4459ull);
    AudioClip clip(sampleRate, 0.55);
    addThump(clip, 0, 110, 55, 0.05, 0.05, 1.0);
    addNoiseBurst(clip, click(0, Biquad::Kind::lowPass, 700, 0.03, 0.7), noise);
    Utterance grunt;
    grunt.start = 0.04;
    grunt.length = 0.3;
    grunt.attack = 0.02;
    grunt.release = 0.16;
    grunt.pitchFrom = 130;
    grunt.pitchTo = 92;
    grunt.vowelFrom = VOWEL_UH;
    grunt.vowelTo = VOWEL_OH;
    grunt.breath = 0.35;
    grunt.gain = 1.4;
    addUtterance(clip, grunt, noise);
    clip.highPass(250);
    return finish(clip, 0.4);
}

AudioClip makeStumpsHit(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x5354554dull);
    AudioClip clip(sampleRate, 0.55);
    // Three stumps knocked almost together, then the bails bouncing away, lighter each time.
    // Each knock has the thock of the stump's body below its ring and a bright wooden click.
    struct Knock {
        double time;
        double pitch;
        double gain;
    };
    const std::array<Knock, 7> knocks { { { 0.0, 760, 1.0 }, { 0.012, 880, 0.8 }, { 0.035, 690, 0.6 },
        { 0.07, 2100, 0.5 }, { 0.12, 2400, 0.35 }, { 0.19, 1900, 0.25 }, { 0.28, 2250, 0.15 } } };
    for (const Knock& k : knocks) {
        const double p = k.pitch * noise.range(0.95, 1.05);
        const std::array<Partial, 4> wood { { { p * 0.58, 0.03, 0.45 }, { p, 0.04, 1.0 }, { p * 1.62, 0.025, 0.6 },
            { p * 2.71, 0.02, 0.5 } } };
        const double pan = noise.range(-0.3, 0.3);
        addImpact(clip, k.time, wood, k.gain, pan);
        addNoiseBurst(clip, click(k.time, Biquad::Kind::bandPass, p * 3, 0.004, k.gain * 1.2, pan), noise);
    }
    Reverb(sampleRate, GROUND).process(clip);
    // An edge onto the stumps plays its clunk at the same moment: their peaks together stay
    // under full scale in the mixer, before its limiter.
    return finish(clip, 0.38);
}

} // namespace zorvath::art
