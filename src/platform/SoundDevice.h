#pragma once

#include "platform/Signal.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Audio made in memory: interleaved signed 16-bit samples.
struct PcmSound {
    int sampleRate { 44100 };
    int channels { 2 };
    std::vector<std::int16_t> samples;

    [[nodiscard]] double durationSeconds() const
    {
        return channels > 0 && sampleRate > 0
            ? static_cast<double>(samples.size()) / channels / sampleRate
            : 0.0;
    }
};

// The handle of one playback; 0 is no playback. Handles are never reused.
using SoundChannel = std::uint64_t;

// Plays sounds registered by their sound type. Without an audio device it plays nothing and
// never fails. Completions are sent on the main thread, once, when a playback ends by itself.
class SoundDevice {
public:
    static constexpr int LOOP_FOREVER = 2147483647;

    virtual ~SoundDevice() = default;

    virtual void registerSound(const std::string& soundType, std::shared_ptr<const PcmSound> sound) = 0;
    // The sound object of a type, or none when no sound of that type was registered.
    [[nodiscard]] virtual std::shared_ptr<const PcmSound> findSound(const std::string& soundType) const = 0;

    // Starts `sound` from `startMilliseconds`, `playCount` times in a row, at `volume` from the
    // first sample. Gives 0 when it cannot play (no device, no free channel).
    virtual SoundChannel play(const std::shared_ptr<const PcmSound>& sound, double startMilliseconds, int playCount,
        double volume) = 0;
    virtual void setVolume(SoundChannel channel, double volume) = 0;
    // Silences the playback at once; it sends no completion.
    virtual void stop(SoundChannel channel) = 0;

    Signal<SoundChannel> soundComplete;
};

} // namespace platform
