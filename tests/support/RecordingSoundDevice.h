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

// A sound device that plays nothing: it records every playback and the calls made on it. Given a
// clock, it ends each playback after its length (times its play count) in the clock's time, at the
// next `pump`; without one time stands still, and a playback ends only when stopped or `complete`d.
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

    RecordingSoundDevice()
        : clock_(stillClock_)
    { }
    explicit RecordingSoundDevice(const Clock& clock)
        : clock_(clock)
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

    // Registers a short silent sound under the type and gives it back.
    std::shared_ptr<const PcmSound> addSound(const std::string& soundType);
    // The playback ran to its end by itself: its completion is sent at once, also for a channel
    // that has ended or never was, as a device may send a late or stray one.
    void complete(SoundChannel channel);

    [[nodiscard]] const std::map<std::string, std::shared_ptr<const PcmSound>>& sounds() const { return sounds_; }
    // Every playback started, oldest first.
    [[nodiscard]] const std::vector<Playback>& playbacks() const { return playbacks_; }
    [[nodiscard]] const Playback* find(SoundChannel channel) const;
    [[nodiscard]] std::vector<const Playback*> playing() const;
    // Drops the record of every playback that has ended, so a long run keeps only what plays.
    void forgetEnded();

    // False: every play fails, as on a device without output.
    bool playable { true };
    // Called with each playback as it starts, generated ones included.
    std::function<void(const Playback&)> onPlay;
    // The calls made, whether or not their channel was playing: `findSound` counts, and the
    // channels of `setVolume` and of `stop` in order.
    mutable int lookups { 0 };
    std::vector<SoundChannel> volumeWrites;
    std::vector<SoundChannel> stopCalls;

private:
    Playback* findPlayback(SoundChannel channel);
    void end(Playback& playback);

    ManualClock stillClock_;
    const Clock& clock_;
    std::map<std::string, std::shared_ptr<const PcmSound>> sounds_;
    // In channel order, so a channel is found by bisection.
    std::vector<Playback> playbacks_;
    std::map<SoundChannel, SampleRequest> requests_;
    std::deque<SoundChannel> completions_;
    SoundChannel nextChannel_ { 1 };
};

} // namespace platform
