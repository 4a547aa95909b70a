/*
 * Builds banks of sounds from several sources and registers them with a device that records what
 * it receives, so the result can be looked up by name without playing anything. The stub source
 * serves the passing cases, while two small sources here break the making of a bank, one by
 * throwing and one by returning null. A bank made on a worker is taken from its future first and
 * only then registered.
 */
#include "art/sound/SoundBank.h"
#include "art/sound/SoundCatalogue.h"
#include "art/sound/StubSoundSource.h"
#include "support/RecordingSoundDevice.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace zorvath::art {
namespace {

using platform::RecordingSoundDevice;

class FailingSource : public SoundSource {
public:
    std::shared_ptr<const platform::PcmSound> makeSound(std::string_view soundType) const override
    {
        if (soundType == "Hit")
            throw std::runtime_error("synthesis failed");
        return std::make_shared<const platform::PcmSound>();
    }
};

// Leaves a type out by returning null without throwing, so the exception expected from
// registerSounds has to be raised by the bank code itself.
class GappySource : public SoundSource {
public:
    std::shared_ptr<const platform::PcmSound> makeSound(std::string_view soundType) const override
    {
        return soundType == "TvSmash" ? nullptr : std::make_shared<const platform::PcmSound>();
    }
};

TEST(SoundBank, RegistersEveryCataloguedSoundWithTheDevice)
{
    RecordingSoundDevice device;
    registerSounds(StubSoundSource(), device);
    ASSERT_EQ(device.sounds().size(), soundCatalogue().size());
    for (const SoundCatalogueEntry& entry : soundCatalogue()) {
        const auto sound = device.findSound(std::string(entry.soundType));
        ASSERT_NE(sound, nullptr) << entry.soundType;
        EXPECT_FALSE(sound->samples.empty()) << entry.soundType;
    }
}

TEST(SoundBank, IsMadeOnAWorkerAndRegisteredAfterwards)
{
    auto future = makeSoundBankAsync(std::make_shared<const StubSoundSource>(SoundFormat { 22050, 1 }));
    const SoundBank bank = future.get();
    RecordingSoundDevice device;
    registerSoundBank(bank, device);
    EXPECT_EQ(device.sounds().size(), soundCatalogue().size());
    // The source's 22050 Hz mono has to come through the worker and the registration unchanged.
    EXPECT_EQ(device.findSound("CrowdAmbient")->sampleRate, 22050);
    EXPECT_EQ(device.findSound("CrowdAmbient")->channels, 1);
}

TEST(SoundBank, ReportsASourceThatFailsOrLeavesATypeOut)
{
    auto future = makeSoundBankAsync(std::make_shared<const FailingSource>());
    // What the source threw on the worker surfaces here, when get() rethrows it.
    EXPECT_THROW(future.get(), std::runtime_error);
    RecordingSoundDevice device;
    EXPECT_THROW(registerSounds(GappySource(), device), std::runtime_error);
    EXPECT_TRUE(device.sounds().empty()) << "nothing is registered from a bank that could not be made";
    // A null source is refused by the call itself, so no get() is needed to see the error.
    EXPECT_THROW((void)makeSoundBankAsync(nullptr), std::invalid_argument);
}

TEST(StubSoundSource, GivesTinyAudibleBuffersInTheDeviceFormatForCataloguedTypesOnly)
{
    const StubSoundSource stub({ 48000, 2 }, 32);
    const auto sound = stub.makeSound("CrowdAmbient");
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->sampleRate, 48000);
    EXPECT_EQ(sound->channels, 2);
    // The second constructor argument counts frames, not samples: 32 frames of 2 channels make 64.
    EXPECT_EQ(sound->samples.size(), 64u);
    EXPECT_NE(sound->samples.front(), 0);
    EXPECT_EQ(stub.makeSound("NoSuchSound"), nullptr);
    EXPECT_THROW(StubSoundSource({ 44100, 2 }, 0), std::invalid_argument);
}

} // namespace
} // namespace zorvath::art
