#include "art/sound/SoundSynthesis.h"

#include "art/sound/Envelope.h"
#include "art/sound/Looping.h"
#include "art/sound/NoiseGenerator.h"
#include "art/sound/OnePole.h"
#include "art/sound/Oscillator.h"
#include "art/sound/Reverb.h"
#include "art/sound/SmoothRandom.h"
#include "art/sound/SynthVoices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zorvath::art {

namespace {

// Stadium acoustics shared by the crowd sounds: a big space, fairly dark.
constexpr Reverb::Settings STANDS { 0.84, 0.4, 0.35, 1.0 };

// The crowd bed repeats after this long: long enough that its swells and shouts do not come
// round as a pattern.
constexpr double CROWD_LOOP_SECONDS = 24.0;

// A swell of the crowd's mood, in loop time: a raised-cosine rise to `height` over the usual
// level (1 = twice as loud) and back.
struct CrowdSwell {
    double centre;
    double halfWidth;
    double height;
};

constexpr CrowdSwell CROWD_SWELLS[] { { 6.0, 3.0, 0.7 }, { 16.0, 4.0, 1.0 } };

// The crowd's level at loop time `t` (any real t: it repeats with the loop, so the join meets
// itself): a slow drift and the swells.
double crowdMood(double t)
{
    const double u = t - CROWD_LOOP_SECONDS * std::floor(t / CROWD_LOOP_SECONDS);
    double g = 1.0 + 0.15 * std::sin(2.0 * std::numbers::pi * 3.0 * u / CROWD_LOOP_SECONDS + 0.7);
    for (const CrowdSwell& swell : CROWD_SWELLS) {
        // The nearest repeat of the swell's centre, so a swell may run across the join.
        double d = std::fabs(u - swell.centre);
        d = std::min(d, CROWD_LOOP_SECONDS - d);
        if (d < swell.halfWidth)
            g += swell.height * 0.5 * (1.0 + std::cos(std::numbers::pi * d / swell.halfWidth));
    }
    return g;
}

// The bed's overall RMS (dB of full scale, both channels averaged as a phone's one speaker
// plays them): the hits are made to clear it.
constexpr double CROWD_LEVEL = -28.0;

// Scales a clip to an overall RMS of `levelDb` (dB of full scale, channels averaged), rounding
// off the rare peak that would pass `ceiling`.
void setLevel(AudioClip& clip, double levelDb, double ceiling)
{
    double sum = 0;
    for (std::size_t i = 0; i < clip.frames(); ++i) {
        const double mono = (static_cast<double>(clip.left[i]) + clip.right[i]) * 0.5;
        sum += mono * mono;
    }
    const double rms = std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, clip.frames())));
    if (rms <= 0)
        return;
    clip.scale(std::pow(10.0, levelDb / 20) / rms);
    // Straight up to half the ceiling, then bending smoothly (slope 1 at the knee) towards it.
    const double knee = ceiling / 2;
    for (std::vector<float>* channel : { &clip.left, &clip.right }) {
        for (float& x : *channel) {
            const double m = std::fabs(x);
            if (m > knee)
                x = static_cast<float>(
                    std::copysign(knee + (ceiling - knee) * std::tanh((m - knee) / (ceiling - knee)), x));
        }
    }
}

// Thousands of voices too many and too far to pick out: noise in four voice bands, each rising
// and falling at the pace of syllables on its own, so the wash moves as talk does.
void addMurmur(AudioClip& clip, double length, double gain, NoiseGenerator& noise)
{
    struct Band {
        double centre;
        double level;
    };
    constexpr Band BANDS[] { { 320, 1.0 }, { 650, 0.9 }, { 1300, 0.55 }, { 2600, 0.25 } };
    const double rate = clip.sampleRate;
    const auto frames = std::min(clip.frames(), static_cast<std::size_t>(length * rate));
    for (const Band& band : BANDS) {
        Biquad filterL(Biquad::Kind::bandPass, rate, band.centre, 1.1);
        Biquad filterR(Biquad::Kind::bandPass, rate, band.centre * 1.04, 1.1);
        SmoothRandom talkL(noise, rate, noise.range(4.0, 6.0));
        SmoothRandom talkR(noise, rate, noise.range(4.0, 6.0));
        const double g = gain * band.level;
        for (std::size_t i = 0; i < frames; ++i) {
            clip.left[i] += static_cast<float>(filterL.process(noise.white()) * g * (1.0 - 0.6 * talkL.next()));
            clip.right[i] += static_cast<float>(filterR.process(noise.white()) * g * (1.0 - 0.6 * talkR.next()));
        }
    }
}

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
    constexpr double CROSSFADE = 1.0;
    constexpr double RENDER = PREROLL + CROWD_LOOP_SECONDS + CROSSFADE;
    NoiseGenerator noise(0x43524f5744ull);

    // The near stands: a murmur of many voices, some talkers close enough to have a voice, and
    // the low rumble of the whole ground, all rising and falling with the crowd's mood. The
    // murmur and the rumble are a wash already; only the voices go through the stands' echo.
    AudioClip near(sampleRate, RENDER);
    AudioClip wash(sampleRate, RENDER);
    addBabble(near, 6, 0, RENDER, 0.8, noise);
    addMurmur(wash, RENDER, 0.35, noise);
    addNoiseBed(wash, NoiseBed { 0, RENDER, 0, 0, 60, 200, 0.3, 0.4, 0.1 }, noise);
    // The mood moves over seconds: worked out every 64 frames and followed in straight lines.
    constexpr std::size_t MOOD_STEP = 64;
    std::vector<float> mood(near.frames());
    for (std::size_t block = 0; block < mood.size(); block += MOOD_STEP) {
        const double from = crowdMood(static_cast<double>(block) / sampleRate - PREROLL);
        const double to = crowdMood(static_cast<double>(block + MOOD_STEP) / sampleRate - PREROLL);
        for (std::size_t i = block; i < std::min(mood.size(), block + MOOD_STEP); ++i)
            mood[i] = static_cast<float>(from + (to - from) * static_cast<double>(i - block) / MOOD_STEP);
    }
    const auto followMood = [&](AudioClip& clip) {
        for (std::size_t i = 0; i < clip.frames(); ++i) {
            clip.left[i] *= mood[i];
            clip.right[i] *= mood[i];
        }
    };
    followMood(near);
    followMood(wash);

    // Across the ground: a section of the stands cheering at each swell, single shouts, whistles
    // and a few people clapping, dulled and washed by the distance.
    AudioClip far(sampleRate, RENDER);
    for (const CrowdSwell& swell : CROWD_SWELLS) {
        CrowdShout cheer;
        cheer.voices = 10;
        cheer.start = PREROLL + swell.centre - swell.halfWidth * 0.6;
        cheer.length = swell.halfWidth * 1.3;
        cheer.attack = swell.halfWidth * 0.5;
        cheer.release = swell.halfWidth * 0.6;
        cheer.timingSpread = 0.3;
        cheer.pitchLow = 190;
        cheer.pitchHigh = 380;
        cheer.pitchBend = 1.08;
        cheer.vowelsFrom = { VOWEL_AH, VOWEL_EH, VOWEL_OH };
        cheer.vowelsTo = { VOWEL_AH, VOWEL_OH };
        cheer.vibrato = 0.5;
        cheer.breath = 0.4;
        cheer.gain = 0.5 * swell.height;
        addCrowdShout(far, cheer, noise);
        addApplause(far, cheer.start + 0.3, cheer.length, 0.6, 0.8, 8, 0.3 * swell.height, noise);
    }
    for (const double t : { 2.3, 4.1, 8.2, 10.9, 13.4, 14.6, 19.3, 21.0, 22.4 }) {
        // A call of one or two syllables: a rise and a fall, a vowel gliding, no word.
        const int syllables = 1 + noise.below(2);
        const double pitch = noise.range(190, 330);
        const double pan = noise.range(-0.8, 0.8);
        double at = PREROLL + t;
        for (int k = 0; k < syllables; ++k) {
            Utterance call;
            call.start = at;
            call.length = noise.range(0.25, 0.5);
            call.attack = 0.03;
            call.release = call.length * 0.5;
            call.pitchFrom = pitch * (k == 0 ? 1.0 : 0.85);
            call.pitchPeak = call.pitchFrom * noise.range(1.1, 1.3);
            call.pitchTo = call.pitchFrom * 0.8;
            call.peakAt = 0.3;
            call.vowelFrom = k == 0 ? VOWEL_EH : VOWEL_AH;
            call.vowelTo = k == 0 ? VOWEL_AH : VOWEL_OH;
            call.breath = 0.25;
            call.gain = noise.range(0.12, 0.2);
            call.pan = pan;
            addUtterance(far, call, noise);
            at += call.length + 0.04;
        }
    }
    addWhistle(far, PREROLL + 6.5, 0.5, 2400, 0.012, 0.6);
    addWhistle(far, PREROLL + 17.2, 0.7, 2700, 0.01, -0.5);
    addApplause(far, PREROLL + 11.5, 1.4, 0.2, 0.7, 5, 0.2, noise);
    for (std::vector<float>* channel : { &far.left, &far.right }) {
        OnePole distance(sampleRate, 2400);
        for (float& x : *channel)
            x = static_cast<float>(distance.lowPass(x));
    }
    near.mix(far, 0, 0.6);
    Reverb(sampleRate, { 0.86, 0.45, 0.45, 1.0 }).process(near);
    near.mix(wash, 0, 1.0);

    AudioClip loop = crossfadeLoop(near, PREROLL, CROWD_LOOP_SECONDS, CROSSFADE, true);
    loop.removeOffset();
    setLevel(loop, CROWD_LEVEL, 0.45);
    loop.startOnZeroCrossing(2.0);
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
