/*
 * Drives the real mixer device through SDL drivers that need no hardware and checks handles,
 * completions, sample accuracy and how long sounds are held. Mixing goes on in another thread, but
 * completions and requests for generated samples arrive inside deliverCompletions, on the thread
 * that calls it. The tests therefore pump that call until a condition holds. One test selects the
 * disk driver through the environment and compares the written output with the source samples.
 */
#include "platform/MixerSoundDevice.h"
#include "support/TempDirectory.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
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
    // The division by 1000 is done first, in whole numbers: 22050 Hz counts as 22 frames per
    // millisecond, so 30 ms of mono is 660 samples. The constant value is enough where only the
    // timing matters.
    sound->samples.assign(static_cast<std::size_t>(sampleRate / 1000 * milliseconds * channels), 1000);
    return sound;
}

// Sets environment variables for one scope and puts back what they were.
class ScopedEnvironment {
public:
    // Each former value is copied before it is overwritten, since the pointer from getenv may not
    // survive setenv.
    ScopedEnvironment(std::initializer_list<std::pair<const char*, std::string>> values)
    {
        for (const auto& [name, value] : values) {
            const char* former = std::getenv(name);
            saved_.emplace_back(name, former != nullptr ? std::optional<std::string>(former) : std::nullopt);
            setenv(name, value.c_str(), 1);
        }
    }
    // A copy would put the old values back a second time, at the end of its own life.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment()
    {
        for (const auto& [name, former] : saved_) {
            // A variable that was unset is removed again, which is not the same as leaving it set
            // to an empty string.
            if (former)
                setenv(name, former->c_str(), 1);
            else
                unsetenv(name);
        }
    }

private:
    // The names are kept as bare pointers and must outlive this object; the callers pass string
    // literals.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// A device-format stereo signal whose every sample differs from the next, all under the mix
// limiter's ceiling, so the mix passes it bit for bit.
std::shared_ptr<const PcmSound> signal(int frames)
{
    auto sound = std::make_shared<PcmSound>();
    // Values stay between -20000 and 20000. The first two are -19999 and -12080, so the signal
    // does not begin with a zero. Rate and channel count keep the defaults of PcmSound.
    for (int i = 0; i < frames * 2; ++i)
        sound->samples.push_back(static_cast<std::int16_t>((i * 7919 + 1) % 40001 - 20000));
    return sound;
}

std::vector<std::int16_t> readSamples(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    // An odd byte at the end would be dropped, and a file that cannot be opened gives an empty
    // result.
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    // Copies bytes into the sample vector instead of reading the char buffer as samples, which
    // keeps alignment right. The samples are taken in the machine's byte order.
    std::copy_n(bytes.data(), samples.size() * sizeof(std::int16_t), reinterpret_cast<char*>(samples.data()));
    return samples;
}

// The dummy audio driver mixes in real time on its own thread: wait for the event, not a time.
template <typename Done> bool pumpUntil(SoundDevice& device, Done done)
{
    // Gives up after 2000 rounds of at least 2 ms, some four seconds, so a completion that never
    // comes fails the test instead of hanging it.
    for (int i = 0; i < 2000 && !done(); ++i) {
        device.deliverCompletions();
        SDL_Delay(2);
    }
    // Asks once more, so a condition met in the very last round still counts.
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

    // Mono at half the usual rate, so this sound is not in the stereo 44100 Hz form that the
    // helpers use by default.
    const auto sound = tone(30, 22050, 1);
    device.registerSound("Hit", sound);
    EXPECT_EQ(device.findSound("Hit"), sound);
    EXPECT_EQ(device.findSound("Missing"), nullptr);
    const SoundChannel natural = device.play(sound, 0, 1, 0.5);
    const SoundChannel stopped = device.play(sound, 0, 1, 0.5);
    // This one has no natural end, so it must not appear among the completions.
    const SoundChannel looped = device.play(sound, 0, SoundDevice::LOOP_FOREVER, 0.5);
    ASSERT_NE(natural, 0u);
    ASSERT_NE(stopped, 0u);
    ASSERT_NE(looped, 0u);
    EXPECT_DOUBLE_EQ(device.volumeOf(natural), 0.5);
    // Volume belongs to the channel, not the sound: the other channel playing the same samples
    // keeps its 0.5.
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
    // The handler ran on the thread that pumps, not on the mixer's.
    EXPECT_EQ(threads.front(), std::this_thread::get_id());
    device.stop(looped);
}

TEST(MixerSoundDevice, HandlesStayUniqueAcrossThirtyTwoReusedChannels)
{
    MixerSoundDevice device;
    ASSERT_FALSE(device.isSilent());
    const auto sound = tone(10);
    std::set<SoundChannel> seen;
    // The second round gets the same 32 channels back after the stops, yet none of its handles may
    // repeat one from the first.
    for (int round = 0; round < 2; ++round) {
        std::vector<SoundChannel> channels;
        for (int i = 0; i < 32; ++i) {
            // Looping forever keeps each channel busy until all 32 are taken; a 10 ms sound could
            // otherwise end and free one early.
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
            // Three requests get 8 samples each. The fourth adds nothing, which ends the sound,
            // and no fifth request may follow.
            if (++requests <= 3)
                samples.assign(8, 0);
        },
        1);
    ASSERT_NE(channel, 0u);
    // Connecting after the sound has started misses nothing, because completions are delivered
    // only by the pumping below.
    auto listening = device.soundComplete.connect([&](SoundChannel ended) { completed = ended == channel; });
    ASSERT_TRUE(pumpUntil(device, [&] { return completed; }));
    EXPECT_EQ(requests, 4);
    EXPECT_EQ(requestThread, std::this_thread::get_id());
}

// SDL's disk driver writes the device's whole output to a file, faster than real time.
TEST(MixerSoundDevice, PlaysTheSoundsOwnSamplesBitForBitAndHoldsThemOnlyWhilePlaying)
{
    struct Case {
        const char* name;
        double startMilliseconds;
        int playCount;
    };
    const Case cases[] = {
        { "whole", 0, 1 },
        { "from 25 ms", 25, 1 },
        { "three times in a row", 0, 3 },
        { "from 10 ms, twice: each time from 10 ms", 10, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, since the test gives up its own reference further down.
        std::shared_ptr<const PcmSound> sound = signal(2205);
        // Rounds down to a whole frame before doubling for stereo: 25 ms is 1102.5 frames, so
        // playback starts at frame 1102, sample 2204.
        const auto offset = static_cast<std::size_t>(std::floor(c.startMilliseconds * 44100 / 1000)) * 2;
        std::vector<std::int16_t> expected;
        // Each repeat begins at the offset again, not at the start of the sound.
        for (int i = 0; i < c.playCount; ++i)
            expected.insert(
                expected.end(), sound->samples.begin() + static_cast<std::ptrdiff_t>(offset), sound->samples.end());
        // Silence before the sound is skipped by looking for the first nonzero sample, which works
        // only if the expected data does not begin with zero.
        ASSERT_NE(expected.front(), 0) << "the start must be found in the output";

        const platform::TempDirectory dir;
        const std::string output = dir.file("mix.raw");
        const std::weak_ptr<const PcmSound> held = sound;
        {
            // Must be set before the device opens and outlive it. Leaving this scope closes the
            // device first, so the output is complete when it is read, while the directory
            // declared outside still exists.
            const ScopedEnvironment disk { { "SDL_AUDIODRIVER", "disk" }, { "SDL_DISKAUDIOFILE", output },
                { "SDL_DISKAUDIODELAY", "1" } };
            MixerSoundDevice device;
            ASSERT_FALSE(device.isSilent()) << "the disk audio driver should open";
            bool completed = false;
            const SoundChannel channel = device.play(sound, c.startMilliseconds, c.playCount, 1);
            ASSERT_NE(channel, 0u);
            // The device alone keeps the samples alive while they play.
            sound.reset();
            EXPECT_FALSE(held.expired());
            auto listening = device.soundComplete.connect([&](SoundChannel ended) { completed = ended == channel; });
            ASSERT_TRUE(pumpUntil(device, [&] { return completed; }));
            // Played as they were made, the samples are not copied and not kept once played.
            EXPECT_TRUE(held.expired());
        }

        const std::vector<std::int16_t> mixed = readSamples(output);
        const auto start = std::find_if(mixed.begin(), mixed.end(), [](std::int16_t s) { return s != 0; });
        // Also guards the comparison below, which would run past the end if the output were too
        // short or held no sound.
        ASSERT_GE(mixed.end() - start, static_cast<std::ptrdiff_t>(expected.size()));
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), start));
        // Nothing but silence may follow, so an extra repeat or a leftover tail would be caught.
        EXPECT_TRUE(std::all_of(
            start + static_cast<std::ptrdiff_t>(expected.size()), mixed.end(), [](std::int16_t s) { return s == 0; }));
    }
}

TEST(MixerSoundDevice, LetsGoOfAStoppedSound)
{
    MixerSoundDevice device;
    ASSERT_FALSE(device.isSilent());
    std::shared_ptr<const PcmSound> sound = signal(441);
    const std::weak_ptr<const PcmSound> held = sound;
    const SoundChannel channel = device.play(sound, 0, SoundDevice::LOOP_FOREVER, 1);
    ASSERT_NE(channel, 0u);
    sound.reset();
    EXPECT_FALSE(held.expired());
    device.stop(channel);
    // Stopping lets go of the samples at once, without waiting for deliverCompletions.
    EXPECT_TRUE(held.expired());
}

TEST(MixerSoundDevice, RunsSilentWithoutAnAudioDevice)
{
    // No driver has this name, so opening the audio fails and the device falls back to silence.
    const ScopedEnvironment none { { "SDL_AUDIODRIVER", "no-such-driver" } };
    MixerSoundDevice device;
    EXPECT_TRUE(device.isSilent());
    const auto sound = tone(10);
    device.registerSound("Hit", sound);
    // Zero is the handle for a sound that did not start, the same answer as when all channels are
    // busy.
    EXPECT_EQ(device.play(sound, 0, 1, 1), 0u);
    EXPECT_EQ(device.playGenerated([](std::vector<std::int16_t>&) {}, 1), 0u);
    // No handle was ever given out here, so these calls name nothing and must simply return.
    device.setVolume(1, 0);
    device.stop(1);
    device.deliverCompletions();
}

} // namespace
