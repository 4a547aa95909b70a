/*
 * Collects one sound per catalogue entry into a map, on the calling thread or a worker, and hands
 * the finished map to the device.
 */
#include "art/sound/SoundBank.h"

#include "art/sound/SoundCatalogue.h"

#include <stdexcept>

namespace zorvath::art {

SoundBank makeSoundBank(const SoundSource& source)
{
    SoundBank bank;
    for (const SoundCatalogueEntry& entry : soundCatalogue()) {
        auto sound = source.makeSound(entry.soundType);
        // One missing sound fails the whole bank, so no partial bank is returned.
        if (sound == nullptr)
            throw std::runtime_error("no sound made for sound type " + std::string(entry.soundType));
        bank.emplace(std::string(entry.soundType), std::move(sound));
    }
    return bank;
}

std::future<SoundBank> makeSoundBankAsync(std::shared_ptr<const SoundSource> source)
{
    if (source == nullptr)
        throw std::invalid_argument("sound bank needs a sound source");
    // The lambda holds its own share of the source, keeping it alive until the worker ends.
    // Destroying the future early waits for the worker.
    return std::async(std::launch::async, [source = std::move(source)] { return makeSoundBank(*source); });
}

void registerSoundBank(const SoundBank& bank, platform::SoundDevice& device)
{
    for (const auto& [soundType, sound] : bank)
        device.registerSound(soundType, sound);
}

void registerSounds(const SoundSource& source, platform::SoundDevice& device)
{
    registerSoundBank(makeSoundBank(source), device);
}

} // namespace zorvath::art
