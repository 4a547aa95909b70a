/*
 * Checks playback, sound caching and volume fades by dispatching ticks by hand and reading what a
 * recording device was asked to do. Sounds share one volume, and a fade moves it a step on each
 * tick, writing it to the playbacks still on record. The manager is expected to listen to the tick
 * only while a fade runs, so the number of listeners tells whether one is under way. Channel 0
 * means that nothing was started.
 */
#include "engine/audio/SoundManager.h"

#include "support/RecordingSoundDevice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::SoundManager;
using platform::RecordingSoundDevice;
using platform::SoundChannel;

class SoundManagerTest : public testing::Test {
protected:
    SoundManagerTest()
    {
        // The only two sounds the device knows; a lookup of another name fails until a test adds
        // it.
        device.addSound("Hit");
        device.addSound("CrowdAmbient");
    }

    // Ticks of 1/32 s or 1/4 s keep every fade step exact in binary.
    void step(double seconds) { tick.dispatch(seconds); }
    [[nodiscard]] bool fading() const { return tick.numListeners() > 0; }

    // The manager is built from the tick and the device, so both are declared before it and
    // outlive it.
    platform::Signal<double> tick;
    RecordingSoundDevice device;
    SoundManager sounds { tick, device };
};

TEST_F(SoundManagerTest, PlaysOnceAndLoopsAtTheSharedVolume)
{
    sounds.setVolume(0.5);
    const SoundChannel once = sounds.playSound("Hit");
    const SoundChannel loop = sounds.loopSound("CrowdAmbient");

    ASSERT_EQ(device.playbacks().size(), 2u);
    EXPECT_EQ(device.playbacks()[0].channel, once);
    EXPECT_EQ(device.playbacks()[0].playCount, 1);
    EXPECT_EQ(device.playbacks()[0].startMilliseconds, 0);
    EXPECT_EQ(device.playbacks()[0].volume, 0.5);
    EXPECT_EQ(device.playbacks()[0].sound, device.sounds().at("Hit"));
    EXPECT_EQ(device.playbacks()[1].channel, loop);
    // A loop is a playback with the largest signed 32-bit play count.
    EXPECT_EQ(device.playbacks()[1].playCount, 2147483647);
}

TEST_F(SoundManagerTest, EachSoundTypeIsFetchedOnce)
{
    sounds.playSound("Hit");
    sounds.playSound("Hit");
    sounds.loopSound("Hit");
    EXPECT_EQ(device.lookups, 1);

    sounds.primeCache("Hit", "CrowdAmbient");
    // Three plays cost one lookup, and priming adds one for each name, "Hit" included although it
    // is already cached: 1 + 2 = 3. Priming starts no playback.
    EXPECT_EQ(device.lookups, 3);
    EXPECT_EQ(device.playbacks().size(), 3u);
}

TEST_F(SoundManagerTest, SilentOneShotsAreNotStartedButLoopsAre)
{
    sounds.setVolume(0);

    EXPECT_EQ(sounds.playSound("Hit"), 0u);
    EXPECT_EQ(device.lookups, 0) << "nothing is created";
    EXPECT_TRUE(device.playbacks().empty());

    // A loop is started even at volume 0, since it can become audible later; a one-shot would be
    // over by then.
    const SoundChannel loop = sounds.loopSound("CrowdAmbient");
    EXPECT_EQ(device.find(loop)->volume, 0);
    sounds.setVolume(1);
    EXPECT_EQ(device.find(loop)->volume, 1) << "the silent loop is heard at once";
}

TEST_F(SoundManagerTest, OneShotsPlayWhileAFadeRisesOrFalls)
{
    sounds.setVolume(1);
    sounds.fadeIn(1);
    EXPECT_EQ(sounds.volume(), 0);
    // The volume is 0 at this moment, so the check for silence has to look at the running fade as
    // well as at the volume.
    EXPECT_NE(sounds.playSound("Hit"), 0u) << "a fade towards an audible volume is under way";

    sounds.setVolume(1);
    sounds.fadeOut(1);
    step(0.25);
    // The volume is 0.75 here. Three more steps bring it to 0 and end the fade, after which
    // one-shots are refused again.
    EXPECT_NE(sounds.playSound("Hit"), 0u);
    for (int i = 0; i < 3; ++i)
        step(0.25);
    EXPECT_EQ(sounds.volume(), 0);
    EXPECT_FALSE(fading());
    EXPECT_EQ(sounds.playSound("Hit"), 0u);
}

TEST_F(SoundManagerTest, StopSoundStopsTheOldestOfItsType)
{
    const SoundChannel older = sounds.playSound("Hit");
    const SoundChannel newer = sounds.playSound("Hit");

    sounds.stopSound("Hit");
    EXPECT_EQ(device.stopCalls, (std::vector<SoundChannel> { older }));
    sounds.stopSound("Hit");
    EXPECT_EQ(device.stopCalls, (std::vector<SoundChannel> { older, newer }));
    // Neither call finds a playback on record, so neither reaches the device.
    sounds.stopSound("Hit");
    sounds.stopSound("Never");
    EXPECT_EQ(device.stopCalls.size(), 2u);
}

TEST_F(SoundManagerTest, CompletedAndStoppedPlaybacksLeaveTheRecord)
{
    const SoundChannel done = sounds.playSound("Hit");
    const SoundChannel loop = sounds.loopSound("CrowdAmbient");
    device.complete(done);
    // A second completion of the same channel and one for a channel that was never started must
    // both be harmless. The volume writes below then show that only the loop is still on record.
    device.complete(done);
    device.complete(999);

    device.volumeWrites.clear();
    sounds.setVolume(0.25);
    EXPECT_EQ(device.volumeWrites, (std::vector<SoundChannel> { loop }));

    sounds.stopAllSounds();
    device.volumeWrites.clear();
    sounds.setVolume(0.5);
    EXPECT_TRUE(device.volumeWrites.empty());
    EXPECT_EQ(device.stopCalls.back(), loop);
}

TEST_F(SoundManagerTest, FadeInRisesLinearlyToExactlyTheFormerVolume)
{
    const SoundChannel loop = sounds.loopSound("CrowdAmbient");
    sounds.fadeIn(1);
    EXPECT_EQ(sounds.volume(), 0);
    EXPECT_EQ(device.find(loop)->volume, 0);

    // The former volume was 1 and the fade lasts 1 s, so each quarter second adds 0.25.
    const double expected[] = { 0.25, 0.5, 0.75, 1 };
    for (const double v : expected) {
        step(0.25);
        EXPECT_EQ(sounds.volume(), v);
        EXPECT_EQ(device.find(loop)->volume, v);
    }
    EXPECT_FALSE(fading());
}

TEST_F(SoundManagerTest, FadesNeverPassTheirTarget)
{
    sounds.fadeIn(1);
    // Three steps of 0.4 would add up to 1.2; the last one has to stop at 1. The step of 2 s below
    // would likewise end at -1.
    for (int i = 0; i < 3; ++i)
        step(0.4);
    EXPECT_EQ(sounds.volume(), 1);
    EXPECT_FALSE(fading());

    sounds.fadeOut(1);
    step(2);
    EXPECT_EQ(sounds.volume(), 0);
    EXPECT_FALSE(fading());
}

TEST_F(SoundManagerTest, FadesAtVolumeZeroDoNothing)
{
    sounds.setVolume(0);
    sounds.fadeIn(1);
    sounds.fadeOut(1);
    EXPECT_FALSE(fading());
    EXPECT_EQ(sounds.volume(), 0);

    // A fade-in from 0 under way goes on when a fade-out is asked for at volume 0.
    sounds.setVolume(1);
    sounds.fadeIn(1);
    // The volume is 0 here, so this call is ignored and does not cancel the rise; a quarter second
    // later the volume is 0.25.
    sounds.fadeOut(1);
    step(0.25);
    EXPECT_EQ(sounds.volume(), 0.25);
}

TEST_F(SoundManagerTest, NewFadeTakesOverFromThePresentVolume)
{
    sounds.fadeIn(1);
    step(0.25);
    // The volume has reached 0.25, which becomes the new target, so the speed is now 0.25 per
    // second: 0.5 s gives 0.125. The single listener shows that the old fade was replaced and not
    // joined by a second one.
    sounds.fadeIn(1);
    EXPECT_EQ(sounds.volume(), 0);
    EXPECT_EQ(tick.numListeners(), 1u);
    step(0.5);
    EXPECT_EQ(sounds.volume(), 0.125);
    step(1);
    EXPECT_EQ(sounds.volume(), 0.25) << "rises only to the volume in force when asked";
    EXPECT_FALSE(fading());
}

TEST_F(SoundManagerTest, WritingTheVolumeDuringAFadeKeepsItsSpeed)
{
    sounds.fadeIn(1);
    step(0.5);
    // The fade carries on from the written value at its old speed of 1 per second, so 0.125 s
    // gives 0.125.
    sounds.setVolume(0);
    step(0.125);
    EXPECT_EQ(sounds.volume(), 0.125);
    EXPECT_TRUE(fading());
}

TEST_F(SoundManagerTest, FadeToThePresentVolumeEndsAtTheNextTick)
{
    sounds.setVolume(0.5);
    sounds.fadeTo(0.5, 1);
    step(0.03125);
    EXPECT_EQ(sounds.volume(), 0.5);
    EXPECT_FALSE(fading());
}

TEST_F(SoundManagerTest, FadeOverNoTimeEndsAtTheNextTickExactlyAtItsTarget)
{
    // Plain division by the seconds breaks down in these rows: 0.5 to 0.5 over 0 s is 0 / 0, and
    // an infinite speed times a tick of 0 is NaN. The volume must still land on the target, though
    // not before the tick.
    const struct {
        double from, target, seconds, tick;
    } cases[] = {
        { 1, 0, 0, 0.03125 },
        { 0.5, 1, 0, 0 },
        { 0.5, 0.5, 0, 0 },
        { 1, 0.25, -1, 0.03125 },
        { 0, 1, -2, 0.25 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.target << " over " << c.seconds);
        sounds.setVolume(c.from);
        sounds.fadeTo(c.target, c.seconds);
        EXPECT_EQ(sounds.volume(), c.from);
        step(c.tick);
        EXPECT_EQ(sounds.volume(), c.target);
        EXPECT_FALSE(fading());
    }
}

TEST_F(SoundManagerTest, StopAllDuringAFadeLetsTheFadeFinish)
{
    sounds.playSound("Hit");
    sounds.fadeOut(1);
    step(0.5);
    // The playbacks stop but the volume goes on falling from 0.5, so a sound started now joins the
    // fade at that level.
    sounds.stopAllSounds();
    EXPECT_TRUE(fading());

    const SoundChannel later = sounds.playSound("Hit");
    step(0.25);
    EXPECT_EQ(device.find(later)->volume, 0.25);
    step(0.25);
    EXPECT_EQ(device.find(later)->volume, 0);
    EXPECT_FALSE(fading());
}

TEST_F(SoundManagerTest, UnknownSoundsAndFailedPlaysRecordNothing)
{
    EXPECT_EQ(sounds.playSound("NoSuchSound"), 0u);
    EXPECT_EQ(sounds.loopSound("NoSuchSound"), 0u);

    // The sound is found but the device will not play it. No record may be left behind, which the
    // absence of volume writes confirms.
    device.playable = false;
    EXPECT_EQ(sounds.playSound("Hit"), 0u);
    device.volumeWrites.clear();
    sounds.setVolume(0.5);
    EXPECT_TRUE(device.volumeWrites.empty());

    device.addSound("NoSuchSound");
    device.playable = true;
    EXPECT_NE(sounds.playSound("NoSuchSound"), 0u) << "a missing sound is not cached as missing";
}

} // namespace
