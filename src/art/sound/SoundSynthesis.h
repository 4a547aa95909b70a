/*
 * Declares the functions that render each sound as an AudioClip, all with one signature so that
 * the sound catalogue can hold them as plain function pointers. A caller normally reaches them
 * through a catalogue entry, passing the sample rate and the frame counts of the art. The sample
 * rate sets how finely a sound is rendered, while the timings tie some lengths to animations.
 */
#pragma once

#include "art/sound/AudioClip.h"
#include "art/sound/SoundTimings.h"

namespace zorvath::art {

// One synthesiser per sound type, named after it. Each gives the same samples on every call for
// the same arguments. Peaks stay at or below 0.5 so overlapping playbacks leave the mixer headroom.

inline constexpr double SUPER_SIXTY_SECS_MUSIC_BPM = 150;
// With the tempo above, a beat lasts 60 / 150 = 0.4 s and a bar 4 * 0.4 = 1.6 s.
inline constexpr int SUPER_SIXTY_SECS_MUSIC_BEATS_PER_BAR = 4;
// 16 bars of 1.6 s come to 25.6 s, which is 1,128,960 frames at 44100 Hz.
inline constexpr int SUPER_SIXTY_SECS_MUSIC_BARS = 16;

// Crowd
AudioClip makeCrowdAmbient(int sampleRate, const SoundTimings& timings);
AudioClip makeCrowdBigCheer(int sampleRate, const SoundTimings& timings);
AudioClip makeCrowdCheer(int sampleRate, const SoundTimings& timings);
AudioClip makeCrowdBoo(int sampleRate, const SoundTimings& timings);
AudioClip makeCrowdSurprised(int sampleRate, const SoundTimings& timings);
AudioClip makeCrowdCountdown10(int sampleRate, const SoundTimings& timings);
AudioClip makeCrowdLaughing(int sampleRate, const SoundTimings& timings);

// Bat and ball
AudioClip makeHit(int sampleRate, const SoundTimings& timings);
AudioClip makeHitBig(int sampleRate, const SoundTimings& timings);
AudioClip makeHitThickEdge(int sampleRate, const SoundTimings& timings);
AudioClip makeHitSuperball(int sampleRate, const SoundTimings& timings);
AudioClip makeHitSuperballBig(int sampleRate, const SoundTimings& timings);
AudioClip makeHitGolfBall(int sampleRate, const SoundTimings& timings);
AudioClip makeHitBaseball(int sampleRate, const SoundTimings& timings);
AudioClip makeHitMiss(int sampleRate, const SoundTimings& timings);
AudioClip makeBallBounce(int sampleRate, const SoundTimings& timings);
AudioClip makeBodyBlow(int sampleRate, const SoundTimings& timings);
AudioClip makeStumpsHit(int sampleRate, const SoundTimings& timings);

// The bowling machine
AudioClip makeBowloPrepare(int sampleRate, const SoundTimings& timings);
AudioClip makeBowloRelease(int sampleRate, const SoundTimings& timings);
// Its length follows SoundTimings: the default 10 frames have 9 steps between them, so 9 / 30 =
// 0.3 s.
AudioClip makeBowloBlink(int sampleRate, const SoundTimings& timings);
AudioClip makeBowloEvilEye(int sampleRate, const SoundTimings& timings);

// Effects
AudioClip makeFlamingBall(int sampleRate, const SoundTimings& timings);
AudioClip makeTvSmash(int sampleRate, const SoundTimings& timings);
AudioClip makeTeleport(int sampleRate, const SoundTimings& timings);
// The catalogue key has the same spelling, and lookup is by exact match, so a change here alone
// would not change the name callers must ask for.
AudioClip makeElecticitySpark(int sampleRate, const SoundTimings& timings);
AudioClip makeSpotlightsOnOff(int sampleRate, const SoundTimings& timings);

// Music and the ballpark
AudioClip makeSuperSixtySecsMusic(int sampleRate, const SoundTimings& timings);
AudioClip makeSuperSixtySecsEnd(int sampleRate, const SoundTimings& timings);
AudioClip makeBaseballCottoncandy(int sampleRate, const SoundTimings& timings);
AudioClip makeBaseballOrgan(int sampleRate, const SoundTimings& timings);
AudioClip makeBaseballPeanuts(int sampleRate, const SoundTimings& timings);
AudioClip makeBaseballTrumpets(int sampleRate, const SoundTimings& timings);
AudioClip makeBaseballHotDog(int sampleRate, const SoundTimings& timings);

} // namespace zorvath::art
