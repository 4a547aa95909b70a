#pragma once

#include "platform/Clock.h"
#include "platform/SoundDevice.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A sound device that plays nothing: it records every playback and ends each one after its
// length (times its play count) in the clock's time, at the next `pump`.
class RecordingSoundDevice final : public SoundDevice {
public:
    struct Playback {
        SoundChannel channel { 0 };
        std::string soundType; // empty for a sound that was never registered, and for a generated one
        std::shared_ptr<const PcmSound> sound;
        double startMilliseconds { 0 };
        int playCount { 0 };
        double volume { 0 };
        // Every volume the playback had, the first one included.
        std::vector<double> volumes;
        std::int64_t startedAt { 0 };
        bool generated { false };
        std::size_t requests { 0 };
        bool playing { true };
        bool stopped { false };
        bool completed { false };
    };

    explicit RecordingSoundDevice(const Clock& clock, bool silent = false)
        : clock_(clock)
        , silent_(silent)
    { }

    void registerSound(const std::string& soundType, std::shared_ptr<const PcmSound> sound) override;
    [[nodiscard]] std::shared_ptr<const PcmSound> findSound(const std::string& soundType) const override;
    SoundChannel play(
        const std::shared_ptr<const PcmSound>& sound, double startMilliseconds, int playCount, double volume) override;
    void setVolume(SoundChannel channel, double volume) override;
    void stop(SoundChannel channel) override;
    SoundChannel playGenerated(SampleRequest request, double volume) override;
    void pump() override;
    [[nodiscard]] std::optional<SoundChannel> nextCompletion() override;

    // Every playback started, oldest first.
    [[nodiscard]] const std::vector<Playback>& playbacks() const { return playbacks_; }
    [[nodiscard]] const Playback* find(SoundChannel channel) const;
    [[nodiscard]] std::vector<const Playback*> playing() const;
    // Drops the record of every playback that has ended, so a long run keeps only what plays.
    void forgetEnded();

    // Called with each playback as it starts, generated ones included.
    std::function<void(const Playback&)> onPlay;

private:
    Playback* findPlayback(SoundChannel channel);

    const Clock& clock_;
    bool silent_;
    std::map<std::string, std::shared_ptr<const PcmSound>> sounds_;
    std::vector<Playback> playbacks_;
    std::map<SoundChannel, SampleRequest> requests_;
    std::deque<SoundChannel> completions_;
    SoundChannel nextChannel_ { 1 };
};

} // namespace platform
