#include "platform/MixerSoundDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

using platform::MixerSoundDevice;
using platform::PcmSound;
using platform::SoundChannel;
using platform::SoundDevice;

namespace {

std::shared_ptr<const PcmSound> tone(int milliseconds, int sampleRate = 44100, int channels = 2)
{
    auto sound = std::make_shared<PcmSound>();
    sound->sampleRate = sampleRate;
    sound->channels = channels;
    sound->samples.assign(static_cast<std::size_t>(sampleRate / 1000 * milliseconds * channels), 1000);
    return sound;
}

// The dummy audio driver mixes in real time on its own thread: wait for the event, not a time.
template <typename Done> bool pumpUntil(SoundDevice& device, Done done)
{
    for (int i = 0; i < 2000 && !done(); ++i) {
        device.deliverCompletions();
        SDL_Delay(2);
    }
    return done();
}

TEST(MixerSoundDevice, CompletesOnlyNaturalEndsOnTheMainThread)
{
    MixerSoundDevice device;
    ASSERT_FALSE(device.isSilent()) << "the dummy audio driver should open";
    std::vector<SoundChannel> completed;
    std::vector<std::thread::id> threads;
    auto listening = device.soundComplete.connect([&](SoundChannel channel) {
        completed.push_back(channel);
        threads.push_back(std::this_thread::get_id());
    });

    const auto sound = tone(30, 22050, 1);
    device.registerSound("Hit", sound);
    EXPECT_EQ(device.findSound("Hit"), sound);
    EXPECT_EQ(device.findSound("Missing"), nullptr);
    const SoundChannel natural = device.play(sound, 0, 1, 0.5);
    const SoundChannel stopped = device.play(sound, 0, 1, 0.5);
    const SoundChannel looped = device.play(sound, 0, SoundDevice::LOOP_FOREVER, 0.5);
    ASSERT_NE(natural, 0u);
    ASSERT_NE(stopped, 0u);
    ASSERT_NE(looped, 0u);
    EXPECT_DOUBLE_EQ(device.volumeOf(natural), 0.5);
    device.setVolume(looped, 0.25);
    EXPECT_DOUBLE_EQ(device.volumeOf(looped), 0.25);
    EXPECT_DOUBLE_EQ(device.volumeOf(natural), 0.5);
    device.stop(stopped);

    ASSERT_TRUE(pumpUntil(device, [&] { return !completed.empty(); }));
    // The stopped one would have ended in the same mix as the natural one.
    for (int i = 0; i < 20; ++i) {
        device.deliverCompletions();
        SDL_Delay(2);
    }
    EXPECT_EQ(completed, std::vector<SoundChannel> { natural });
    EXPECT_EQ(threads.front(), std::this_thread::get_id());
    device.stop(looped);
}

TEST(MixerSoundDevice, HandlesStayUniqueAcrossThirtyTwoReusedChannels)
{
    MixerSoundDevice device;
    ASSERT_FALSE(device.isSilent());
    const auto sound = tone(10);
    std::set<SoundChannel> seen;
    for (int round = 0; round < 2; ++round) {
        std::vector<SoundChannel> channels;
        for (int i = 0; i < 32; ++i) {
            const SoundChannel channel = device.play(sound, 0, SoundDevice::LOOP_FOREVER, 1);
            ASSERT_NE(channel, 0u) << "channel " << i;
            EXPECT_TRUE(seen.insert(channel).second);
            channels.push_back(channel);
        }
        EXPECT_EQ(device.play(sound, 0, 1, 1), 0u) << "no free channel";
        for (const SoundChannel channel : channels)
            device.stop(channel);
    }
    // A handle that has been stopped no longer names anything.
    device.setVolume(*seen.begin(), 0.5);
    device.stop(*seen.begin());
}

TEST(MixerSoundDevice, GeneratedSoundIsFedOnTheMainThreadUntilItGivesNothing)
{
    MixerSoundDevice device;
    ASSERT_FALSE(device.isSilent());
    int requests = 0;
    std::thread::id requestThread;
    bool completed = false;
    const SoundChannel channel = device.playGenerated(
        [&](std::vector<std::int16_t>& samples) {
            requestThread = std::this_thread::get_id();
            if (++requests <= 3)
                samples.assign(8, 0);
        },
        1);
    ASSERT_NE(channel, 0u);
    auto listening = device.soundComplete.connect([&](SoundChannel ended) { completed = ended == channel; });
    ASSERT_TRUE(pumpUntil(device, [&] { return completed; }));
    EXPECT_EQ(requests, 4);
    EXPECT_EQ(requestThread, std::this_thread::get_id());
}

TEST(MixerSoundDevice, RunsSilentWithoutAnAudioDevice)
{
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before != nullptr ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        MixerSoundDevice device;
        EXPECT_TRUE(device.isSilent());
        const auto sound = tone(10);
        device.registerSound("Hit", sound);
        EXPECT_EQ(device.play(sound, 0, 1, 1), 0u);
        EXPECT_EQ(device.playGenerated([](std::vector<std::int16_t>&) {}, 1), 0u);
        device.setVolume(1, 0);
        device.stop(1);
        device.deliverCompletions();
    }
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

} // namespace
