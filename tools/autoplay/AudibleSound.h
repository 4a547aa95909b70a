#pragma once

#include "platform/MixerSoundDevice.h"
#include "support/RecordingSoundDevice.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>

namespace zorvath::autoplay {

// Plays what the game plays on the recording device through SDL's audio device as well, frame by
// frame in real time: each frame waits for the wall clock to reach the game's clock. With
// SDL_AUDIODRIVER=disk and SDL_DISKAUDIOFILE=FILE, SDL writes the mixed output (the limiter's
// included) to FILE: the mix a player hears, to measure.
class AudibleSound {
public:
    AudibleSound() = default;
    AudibleSound(const AudibleSound&) = delete;
    AudibleSound& operator=(const AudibleSound&) = delete;

    // After a frame, before the recording forgets what ended: starts, re-levels and stops on the
    // device what the game did on the recording, then waits until `gameMilliseconds` of real
    // time have passed since the first frame.
    void follow(const platform::RecordingSoundDevice& recording, std::int64_t gameMilliseconds);
    // The launch ends: stops what it played; the next launch's clock paces from its own start.
    void release();

private:
    struct Mirrored {
        platform::SoundChannel channel { 0 };
        std::size_t volumes { 0 };
    };

    platform::MixerSoundDevice device_;
    std::map<platform::SoundChannel, Mirrored> mirrored_;
    std::optional<std::chrono::steady_clock::time_point> start_;
    std::int64_t startMilliseconds_ { 0 };
};

} // namespace zorvath::autoplay
