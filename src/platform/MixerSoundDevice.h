#pragma once

#include "platform/MixLimiter.h"
#include "platform/SoundDevice.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace platform {

// The sound device over SDL2_mixer. It opens the system's audio device at construction and
// runs silent when there is none. The mixer's callbacks run on the audio thread and only
// note what happened; everything the game sees happens on the main thread in `pump`.
class MixerSoundDevice final : public SoundDevice {
public:
    static constexpr int CHANNELS = 32;

    MixerSoundDevice();
    MixerSoundDevice(const MixerSoundDevice&) = delete;
    MixerSoundDevice& operator=(const MixerSoundDevice&) = delete;
    ~MixerSoundDevice() override;

    [[nodiscard]] bool isSilent() const { return !open_; }
    // Stops every playback at once; the device stays open.
    void stopAll();
    // The volume the mixer applies to a playback, in the mixer's steps of 1/128; 0 when it has none.
    [[nodiscard]] double volumeOf(SoundChannel channel) const;

    void registerSound(const std::string& soundType, std::shared_ptr<const PcmSound> sound) override;
    [[nodiscard]] std::shared_ptr<const PcmSound> findSound(const std::string& soundType) const override;
    SoundChannel play(
        const std::shared_ptr<const PcmSound>& sound, double startMilliseconds, int playCount, double volume) override;
    void setVolume(SoundChannel channel, double volume) override;
    void stop(SoundChannel channel) override;
    SoundChannel playGenerated(SampleRequest request, double volume) override;
    void pump() override;
    [[nodiscard]] std::optional<SoundChannel> nextCompletion() override;

private:
    struct Generator {
        std::mutex mutex;
        std::deque<std::int16_t> samples;
        bool ended { false };
    };
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Slot {
        SoundChannel handle { 0 };
        // The sound whose samples the chunk may point into: declared first, it outlives the chunk.
        std::shared_ptr<const PcmSound> sound;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
        std::shared_ptr<Generator> generator;
        SampleRequest request;
    };

    static void channelFinished(int channel) noexcept;
    static void feedGenerated(int channel, void* stream, int length, void* generator) noexcept;
    // The mixer's last step on the audio thread, over the whole mix.
    static void limitMix(void* limiter, std::uint8_t* stream, int length) noexcept;

    // The bytes a chunk of `sound` plays: the sound's own samples when they are in the device's
    // format, else a converted copy.
    std::span<const std::uint8_t> bytesOf(const std::shared_ptr<const PcmSound>& sound);
    const std::vector<std::uint8_t>& converted(const std::shared_ptr<const PcmSound>& sound);
    int findFreeSlot() const;
    int slotOf(SoundChannel channel) const;
    SoundChannel start(int slot, std::shared_ptr<const PcmSound> sound, std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk,
        int loops, double volume);
    void release(int slot);
    void finishGenerated(int slot);

    bool open_ { false };
    std::map<std::string, std::shared_ptr<const PcmSound>> sounds_;
    // Device-format bytes of each sound played that was made in another format, kept as long as
    // the device.
    std::unordered_map<const PcmSound*, std::pair<std::shared_ptr<const PcmSound>, std::vector<std::uint8_t>>>
        converted_;
    std::vector<std::uint8_t> silence_;
    std::array<Slot, CHANNELS> slots_;
    std::deque<SoundChannel> completions_;
    SoundChannel nextHandle_ { 1 };

    // Used only on the audio thread once the device is open.
    MixLimiter limiter_;

    // Shared with the audio thread.
    std::mutex mutex_;
    std::array<SoundChannel, CHANNELS> playing_ {};
    std::vector<SoundChannel> ended_;
};

} // namespace platform
