/*
 * Checks a sound device that records its playbacks and reports their completion. Time comes from a
 * manual clock: advancing it makes playbacks due, and deliverCompletions then tells the
 * soundComplete listeners. Without a clock a playback lasts until complete or stop is called.
 * Stopped playbacks are not reported, and records of ended ones stay available until forgetEnded.
 */
#include "support/RecordingSoundDevice.h"

#include <gtest/gtest.h>

using platform::ManualClock;
using platform::PcmSound;
using platform::RecordingSoundDevice;
using platform::SoundChannel;
using platform::SoundDevice;

namespace {

std::shared_ptr<const PcmSound> sound(int milliseconds)
{
    auto pcm = std::make_shared<PcmSound>();
    // The integer division gives 44 sample pairs per millisecond. A 100 ms sound gets 8800
    // samples, or 4400 pairs, which last about 99.8 ms at 44100 pairs a second: unfinished at 99
    // ms, finished at 100.
    pcm->samples.assign(static_cast<std::size_t>(44100 / 1000 * milliseconds * 2), 0);
    return pcm;
}

TEST(RecordingSoundDevice, CompletesAfterTheSoundsLengthInClockTime)
{
    ManualClock clock;
    RecordingSoundDevice device(clock);
    device.registerSound("Hit", sound(100));
    std::vector<SoundChannel> completed;
    auto listening = device.soundComplete.connect([&](SoundChannel channel) { completed.push_back(channel); });

    // The third argument is the number of plays and the fourth the volume, which the record keeps.
    const SoundChannel once = device.play(device.findSound("Hit"), 0, 1, 0.25);
    const SoundChannel twice = device.play(device.findSound("Hit"), 0, 2, 1);
    const SoundChannel stopped = device.play(device.findSound("Hit"), 0, 1, 1);
    const SoundChannel looped = device.play(device.findSound("Hit"), 0, SoundDevice::LOOP_FOREVER, 1);
    clock.advance(99);
    device.deliverCompletions();
    EXPECT_TRUE(completed.empty());
    clock.advance(1);
    // Its time is up but the completion has not been delivered yet, so stopping still suppresses
    // it.
    device.stop(stopped);
    device.deliverCompletions();
    EXPECT_EQ(completed, std::vector<SoundChannel> { once });
    clock.advance(100000);
    device.deliverCompletions();
    EXPECT_EQ(completed, (std::vector<SoundChannel> { once, twice }));
    EXPECT_TRUE(device.find(looped)->playing);
    EXPECT_EQ(device.find(once)->soundType, "Hit");
    EXPECT_EQ(device.find(once)->volumes, std::vector<double> { 0.25 });
    EXPECT_TRUE(device.find(stopped)->stopped);
}

TEST(RecordingSoundDevice, StopInsideACompletionDropsTheOtherPendingCompletion)
{
    ManualClock clock;
    RecordingSoundDevice device(clock);
    const auto pcm = sound(10);
    const SoundChannel first = device.play(pcm, 0, 1, 1);
    const SoundChannel second = device.play(pcm, 0, 1, 1);
    std::vector<SoundChannel> completed;
    auto listening = device.soundComplete.connect([&](SoundChannel channel) {
        completed.push_back(channel);
        // Both sounds are due in this delivery. Stopping the second from the first's listener must
        // still take effect, so being due is not enough to be reported.
        device.stop(second);
    });
    clock.advance(10);
    device.deliverCompletions();
    EXPECT_EQ(completed, std::vector<SoundChannel> { first });
}

TEST(RecordingSoundDevice, GeneratedSoundIsAskedOncePerPumpUntilItGivesNothing)
{
    ManualClock clock;
    RecordingSoundDevice device(clock);
    int requests = 0;
    const SoundChannel channel = device.playGenerated(
        [&](std::vector<std::int16_t>& samples) {
            // The thirteenth request leaves samples unfilled, and that ends the sound within the
            // same pump. The clock never moves here, so time plays no part.
            if (++requests <= 12)
                samples.assign(8, 0);
        },
        1);
    std::vector<SoundChannel> completed;
    auto listening = device.soundComplete.connect([&](SoundChannel ended) { completed.push_back(ended); });
    for (int frame = 0; frame < 12; ++frame)
        device.deliverCompletions();
    EXPECT_EQ(requests, 12);
    EXPECT_TRUE(completed.empty());
    device.deliverCompletions();
    EXPECT_EQ(completed, std::vector<SoundChannel> { channel });
    device.deliverCompletions();
    EXPECT_EQ(requests, 13);
}

TEST(RecordingSoundDevice, WithoutAClockAPlaybackEndsOnlyWhenCompletedOrStopped)
{
    RecordingSoundDevice device;
    const auto pcm = sound(10);
    const SoundChannel first = device.play(pcm, 0, 1, 1);
    const SoundChannel second = device.play(pcm, 0, 1, 1);
    const SoundChannel third = device.play(pcm, 0, 1, 1);
    std::vector<SoundChannel> completed;
    auto listening = device.soundComplete.connect([&](SoundChannel channel) { completed.push_back(channel); });
    device.deliverCompletions();
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(device.playing().size(), 3u);

    // complete reports to the listener at once, with no deliverCompletions, while stop reports
    // nothing. Both leave a record, which forgetEnded then drops.
    device.complete(second);
    device.stop(first);
    EXPECT_EQ(completed, std::vector<SoundChannel> { second });
    EXPECT_TRUE(device.find(second)->completed);
    device.forgetEnded();
    ASSERT_EQ(device.playbacks().size(), 1u);
    ASSERT_NE(device.find(third), nullptr);
    EXPECT_EQ(device.find(third)->channel, third);
    EXPECT_EQ(device.find(first), nullptr);
}

TEST(RecordingSoundDevice, SilentDeviceGivesNoPlayback)
{
    ManualClock clock;
    RecordingSoundDevice device(clock);
    device.playable = false;
    // Channel 0 stands for no playback, and no record is made.
    EXPECT_EQ(device.play(sound(10), 0, 1, 1), 0u);
    EXPECT_TRUE(device.playbacks().empty());
}

} // namespace
