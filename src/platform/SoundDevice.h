#pragma once

#include "platform/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
        return channels > 0 && sampleRate > 0 ? static_cast<double>(samples.size()) / channels / sampleRate : 0.0;
    }
};

// The handle of one playback; 0 is no playback. Handles are never reused.
using SoundChannel = std::uint64_t;

// Asked on the main thread for the next samples of a generated sound: it appends interleaved
// stereo samples at 44100 Hz; appending none ends the sound once what was given has played.
using SampleRequest = std::function<void(std::vector<std::int16_t>& samples)>;

// Plays sounds registered by their sound type. Without an audio device it plays nothing and
// never fails. Completions are sent on the main thread, once, when a playback ends by itself.
class SoundDevice {
public:
    static constexpr int LOOP_FOREVER = 2147483647;
    static constexpr int GENERATED_SAMPLE_RATE = 44100;

    virtual ~SoundDevice() = default;

    virtual void registerSound(const std::string& soundType, std::shared_ptr<const PcmSound> sound) = 0;
    // The sound object of a type, or none when no sound of that type was registered.
    [[nodiscard]] virtual std::shared_ptr<const PcmSound> findSound(const std::string& soundType) const = 0;

    // Starts `sound` from `startMilliseconds`, `playCount` times in a row, at `volume` from the
    // first sample. Gives 0 when it cannot play (no device, no free channel).
    virtual SoundChannel play(
        const std::shared_ptr<const PcmSound>& sound, double startMilliseconds, int playCount, double volume)
        = 0;
    virtual void setVolume(SoundChannel channel, double volume) = 0;
    // Silences the playback at once; it sends no completion.
    virtual void stop(SoundChannel channel) = 0;

    // Starts a sound whose samples `request` makes while it plays (one request per `pump` at most).
    virtual SoundChannel playGenerated(SampleRequest request, double volume) = 0;

    // The main thread's share of one frame: feeds generated sounds and collects the playbacks that
    // ended by themselves, to be handed out by `nextCompletion`.
    virtual void pump() = 0;
    // The oldest collected completion not yet handed out; a playback stopped meanwhile is dropped.
    [[nodiscard]] virtual std::optional<SoundChannel> nextCompletion() = 0;

    // Sends `soundComplete` for what one `pump` collected.
    void deliverCompletions()
    {
        pump();
        while (const auto channel = nextCompletion())
            soundComplete.dispatch(*channel);
    }

    Signal<SoundChannel> soundComplete;
};

} // namespace platform
