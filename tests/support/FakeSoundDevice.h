/*
 * Stands in for the sound output by keeping what it is asked to do in public fields that a test
 * reads directly. Sounds go in by registerSound or addSound and come out of findSound; play and
 * playGenerated draw channel numbers from one counter, and later volume changes and stops are
 * logged against those numbers.
 */
#pragma once

#include "platform/SoundDevice.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvath_test_support {

// A sound device that plays nothing and records every call. Completions are sent only when a
// test calls `complete`; `playable` false makes `play` fail as a device without output does.
class FakeSoundDevice final : public platform::SoundDevice {
public:
    struct Play {
        std::shared_ptr<const platform::PcmSound> sound;
        double startMilliseconds;
        int playCount;
        double volume;
        platform::SoundChannel channel;
    };

    void registerSound(const std::string& soundType, std::shared_ptr<const platform::PcmSound> sound) override
    {
        registered[soundType] = std::move(sound);
    }

    [[nodiscard]] std::shared_ptr<const platform::PcmSound> findSound(const std::string& soundType) const override
    {
        ++lookups;
        const auto found = registered.find(soundType);
        return found != registered.end() ? found->second : nullptr;
    }

    platform::SoundChannel play(const std::shared_ptr<const platform::PcmSound>& sound, double startMilliseconds,
        int playCount, double volume) override
    {
        // A refused play returns channel 0 before the counter moves and leaves no record; the
        // first accepted one gets channel 1.
        if (!playable)
            return 0;
        const platform::SoundChannel channel = ++lastChannel;
        plays.push_back({ sound, startMilliseconds, playCount, volume, channel });
        volumes[channel] = volume;
        return channel;
    }

    void setVolume(platform::SoundChannel channel, double volume) override
    {
        // The map holds the latest value per channel, the starting one included, while
        // volumeWrites lists only the changes made here, repeats and all.
        volumes[channel] = volume;
        volumeWrites.push_back(channel);
    }

    // A stop is only noted: the channel keeps its volume and no completion is sent.
    void stop(platform::SoundChannel channel) override { stopped.push_back(channel); }

    platform::SoundChannel playGenerated(platform::SampleRequest, double volume) override
    {
        if (!playable)
            return 0;
        // Generated sound takes the next number from the same counter but does not appear in
        // plays.
        const platform::SoundChannel channel = ++lastChannel;
        volumes[channel] = volume;
        return channel;
    }

    void pump() override { }
    [[nodiscard]] std::optional<platform::SoundChannel> nextCompletion() override { return std::nullopt; }

    // Registers a short silent sound under the type and gives it back.
    std::shared_ptr<const platform::PcmSound> addSound(const std::string& soundType)
    {
        auto sound = std::make_shared<platform::PcmSound>();
        sound->samples.assign(64, 0);
        // The map and the caller share one object, so a test can compare pointers with what
        // findSound returns.
        registered[soundType] = sound;
        return sound;
    }

    // The playback ran to its end by itself.
    void complete(platform::SoundChannel channel) { soundComplete.dispatch(channel); }

    bool playable { true };
    std::map<std::string, std::shared_ptr<const platform::PcmSound>> registered;
    std::vector<Play> plays;
    std::map<platform::SoundChannel, double> volumes;
    std::vector<platform::SoundChannel> volumeWrites;
    std::vector<platform::SoundChannel> stopped;
    mutable int lookups { 0 };
    platform::SoundChannel lastChannel { 0 };
};

} // namespace zorvath_test_support
