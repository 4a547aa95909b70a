#include "art/sound/SoundSynthesis.h"

#include "art/sound/Envelope.h"
#include "art/sound/Looping.h"
#include "art/sound/NoiseGenerator.h"
#include "art/sound/Oscillator.h"
#include "art/sound/Reverb.h"
#include "art/sound/SynthVoices.h"

#include <cmath>

namespace zorvath::art {

namespace {

// Stadium acoustics shared by the crowd sounds: a big space, fairly dark.
constexpr Reverb::Settings STANDS { 0.84, 0.4, 0.35, 1.0 };

// Someone in the stands whistling through their fingers: a bright glide up and down.
void addWhistle(AudioClip& clip, double start, double length, double pitch, double gain, double pan)
{
    Oscillator tone(clip.sampleRate);
    const std::size_t first = clip.frameAt(start);
    const auto frames = static_cast<std::size_t>(length * clip.sampleRate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / clip.sampleRate;
        const double x = t / length;
        const double f = pitch * (1.0 + 0.25 * std::sin(x * 3.14159) - 0.1 * x);
        clip.add(first + i, tone.sine(f) * gain * envelope::gate(t, length, 0.04, 0.12), pan);
    }
}

} // namespace

AudioClip makeCrowdAmbient(int sampleRate, const SoundTimings&)
{
    constexpr double PREROLL = 1.0;
    constexpr double LOOP = 8.0;
    constexpr double CROSSFADE = 1.0;
    constexpr double RENDER = PREROLL + LOOP + CROSSFADE;
    NoiseGenerator noise(0x43524f5744ull);
    AudioClip clip(sampleRate, RENDER);
    addNoiseBed(clip, NoiseBed { 0, RENDER, 0, 0, 250, 2200, 0.4, 0.35, 0.22 }, noise);
    addBabble(clip, 12, 0, RENDER, 0.9, noise);
    // Now and then someone in the stands calls out, whistles or a few people clap.
    for (const double t : { 1.6, 4.3, 6.9 }) {
        Utterance call;
        call.start = t;
        call.length = noise.range(0.3, 0.5);
        call.attack = 0.04;
        call.release = 0.2;
        call.pitchFrom = noise.range(220, 320);
        call.pitchTo = call.pitchFrom * 0.85;
        call.vowelFrom = VOWEL_EH;
        call.vowelTo = VOWEL_AH;
        call.breath = 0.3;
        call.gain = 0.12;
        call.pan = noise.range(-0.7, 0.7);
        addUtterance(clip, call, noise);
    }
    addWhistle(clip, 3.2, 0.4, 2500, 0.006, 0.5);
    addApplause(clip, 5.2, 1.2, 0.2, 0.6, 6, 0.25, noise);
    Reverb(sampleRate, STANDS).process(clip);
    AudioClip loop = crossfadeLoop(clip, PREROLL, LOOP, CROSSFADE, true);
    loop.startOnZeroCrossing(LOOP);
    loop.normalise(0.3);
    return loop;
}

AudioClip makeCrowdBigCheer(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0xB16C4EE2ull);
    AudioClip clip(sampleRate, 2.8);
    CrowdShout roar;
    roar.voices = 22;
    roar.start = 0.02;
    roar.length = 2.5;
    roar.attack = 0.25;
    roar.release = 1.3;
    roar.pitchLow = 200;
    roar.pitchHigh = 430;
    roar.pitchBend = 1.12;
    roar.vowelsFrom = { VOWEL_AH, VOWEL_AE, VOWEL_EH };
    roar.vowelsTo = { VOWEL_AH, VOWEL_OH };
    roar.vibrato = 0.6;
    roar.breath = 0.35;
    addCrowdShout(clip, roar, noise);
    addNoiseBed(clip, NoiseBed { 0, 2.65, 0.2, 1.3, 300, 4500, 1.5, 0.3, 0.12 }, noise);
    addApplause(clip, 0.15, 2.5, 0.3, 1.2, 18, 0.6, noise);
    addWhistle(clip, 0.5, 0.7, 2300, 0.02, -0.5);
    addWhistle(clip, 1.1, 0.6, 2700, 0.015, 0.6);
    Reverb(sampleRate, STANDS).process(clip);
    clip.fadeEdges(0.005, 0.05);
    clip.normalise(0.49);
    return clip;
}

AudioClip makeCrowdCheer(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0xC4EE2ull);
    AudioClip clip(sampleRate, 2.3);
    addApplause(clip, 0.0, 2.1, 0.08, 1.1, 30, 1.0, noise);
    CrowdShout yeah;
    yeah.voices = 10;
    yeah.start = 0.05;
    yeah.length = 1.3;
    yeah.attack = 0.12;
    yeah.release = 0.7;
    yeah.pitchLow = 180;
    yeah.pitchHigh = 380;
    yeah.pitchBend = 0.9;
    yeah.vowelsFrom = { VOWEL_EH, VOWEL_AE };
    yeah.vowelsTo = { VOWEL_AH };
    yeah.gain = 0.45;
    addCrowdShout(clip, yeah, noise);
    addWhistle(clip, 0.3, 0.55, 2400, 0.02, 0.4);
    Reverb(sampleRate, STANDS).process(clip);
    clip.fadeEdges(0.003, 0.05);
    clip.normalise(0.42);
    return clip;
}

AudioClip makeCrowdBoo(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0xB0000ull);
    AudioClip clip(sampleRate, 2.2);
    CrowdShout boo;
    boo.voices = 18;
    boo.start = 0.05;
    boo.length = 1.9;
    boo.attack = 0.3;
    boo.release = 0.8;
    boo.timingSpread = 0.12;
    boo.pitchLow = 95;
    boo.pitchHigh = 200;
    boo.pitchBend = 0.88;
    boo.vowelsFrom = { VOWEL_OO };
    boo.vibrato = 0.4;
    boo.breath = 0.2;
    addCrowdShout(clip, boo, noise);
    addNoiseBed(clip, NoiseBed { 0, 2.1, 0.3, 0.8, 150, 1200, 0.8, 0.3, 0.05 }, noise);
    Reverb(sampleRate, STANDS).process(clip);
    clip.fadeEdges(0.003, 0.05);
    clip.normalise(0.42);
    return clip;
}

AudioClip makeCrowdSurprised(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x00400ull);
    AudioClip clip(sampleRate, 1.6);
    CrowdShout ooh;
    ooh.voices = 16;
    ooh.start = 0.03;
    ooh.length = 1.35;
    ooh.attack = 0.12;
    ooh.release = 0.7;
    ooh.timingSpread = 0.06;
    ooh.pitchLow = 170;
    ooh.pitchHigh = 330;
    ooh.pitchPeak = 1.35;
    ooh.pitchBend = 0.8;
    ooh.vowelsFrom = { VOWEL_OO };
    ooh.vowelsTo = { VOWEL_OH };
    ooh.vibrato = 0.2;
    ooh.breath = 0.3;
    addCrowdShout(clip, ooh, noise);
    Reverb(sampleRate, STANDS).process(clip);
    clip.fadeEdges(0.003, 0.05);
    clip.normalise(0.4);
    return clip;
}

AudioClip makeCrowdCountdown10(int sampleRate, const SoundTimings&)
{
    // Ten chants a second apart, from "ten" to "one": each has the vowel (and glide) of its number
    // and a hiss or tap where the number starts with one, which is as close as a wordless crowd
    // gets to counting.
    struct Chant {
        Vowel from;
        Vowel to;
        double consonant; // centre of the opening fricative or plosive, 0 for none
        double consonantLength;
        bool twoSyllables;
    };
    const Chant chants[10] = {
        { VOWEL_EH, VOWEL_EH, 4500, 0.02, false }, // ten
        { VOWEL_AH, VOWEL_EE, 0, 0, false }, // nine
        { VOWEL_EH, VOWEL_EE, 0, 0, false }, // eight
        { VOWEL_EH, VOWEL_UH, 6500, 0.07, true }, // seven
        { VOWEL_EE, VOWEL_EE, 6500, 0.08, false }, // six
        { VOWEL_AH, VOWEL_EE, 3500, 0.05, false }, // five
        { VOWEL_OH, VOWEL_OH, 3500, 0.05, false }, // four
        { VOWEL_EE, VOWEL_EE, 5000, 0.05, false }, // three
        { VOWEL_OO, VOWEL_OO, 4500, 0.02, false }, // two
        { VOWEL_UH, VOWEL_UH, 0, 0, false }, // one
    };
    NoiseGenerator noise(0x10C0047ull);
    AudioClip clip(sampleRate, 10.0);
    addNoiseBed(clip, NoiseBed { 0, 10.0, 0.3, 0.6, 250, 2500, 0.6, 0.3, 0.05 }, noise);
    for (int k = 0; k < 10; ++k) {
        const Chant& c = chants[k];
        const double start = k * 1.0 + 0.05;
        const double urgency = 0.6 + 0.4 * k / 9.0;
        if (c.consonant > 0) {
            NoiseBurst hiss;
            hiss.start = start - 0.01;
            hiss.attack = c.consonantLength * 0.5;
            hiss.decay = c.consonantLength * 0.25;
            hiss.frequency = c.consonant;
            hiss.q = 1.5;
            hiss.gain = 0.25 * urgency;
            addNoiseBurst(clip, hiss, noise);
        }
        CrowdShout shout;
        shout.voices = 12;
        shout.start = start + c.consonantLength * 0.6;
        shout.length = c.twoSyllables ? 0.25 : 0.5;
        shout.attack = 0.04;
        shout.release = 0.2;
        shout.timingSpread = 0.03;
        shout.pitchLow = 180;
        shout.pitchHigh = 340;
        shout.pitchBend = 0.85;
        shout.vowelsFrom = { c.from };
        shout.vowelsTo = { c.twoSyllables ? c.from : c.to };
        shout.vibrato = 0.1;
        shout.breath = 0.3;
        shout.gain = urgency;
        addCrowdShout(clip, shout, noise);
        if (c.twoSyllables) {
            shout.start += 0.3;
            shout.length = 0.3;
            shout.vowelsFrom = { c.to };
            shout.vowelsTo = { c.to };
            shout.pitchLow *= 0.85;
            shout.pitchHigh *= 0.85;
            addCrowdShout(clip, shout, noise);
        }
    }
    Reverb(sampleRate, STANDS).process(clip);
    clip.fadeEdges(0.003, 0.1);
    clip.normalise(0.45);
    return clip;
}

AudioClip makeCrowdLaughing(int sampleRate, const SoundTimings&)
{
    NoiseGenerator noise(0x4A4A4Aull);
    AudioClip clip(sampleRate, 2.0);
    for (int person = 0; person < 9; ++person) {
        double t = noise.range(0.0, 0.35);
        const double pitch = noise.unit() < 0.5 ? noise.range(120, 170) : noise.range(220, 330);
        const double pan = noise.range(-0.8, 0.8);
        const int syllables = 5 + noise.below(5);
        for (int s = 0; s < syllables && t < 1.8; ++s) {
            Utterance ha;
            ha.start = t;
            ha.length = noise.range(0.08, 0.13);
            ha.attack = 0.012;
            ha.release = ha.length * 0.6;
            ha.pitchFrom = pitch * (1.15 - 0.04 * s);
            ha.pitchTo = ha.pitchFrom * 0.9;
            ha.vowelFrom = VOWEL_AH;
            ha.vowelTo = VOWEL_UH;
            ha.breath = 0.5;
            ha.gain = (1.0 - 0.08 * s) * 0.5;
            ha.pan = pan;
            addUtterance(clip, ha, noise);
            t += ha.length + noise.range(0.04, 0.08);
        }
    }
    Reverb(sampleRate, STANDS).process(clip);
    clip.fadeEdges(0.003, 0.05);
    clip.normalise(0.38);
    return clip;
}

} // namespace zorvath::art
