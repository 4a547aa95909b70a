#pragma once

#include "art/sound/SoundSource.h"
#include "platform/SoundDevice.h"

#include <future>
#include <map>
#include <memory>
#include <string>

namespace zorvath::art {

// The PCM of every catalogued sound type, by type.
using SoundBank = std::map<std::string, std::shared_ptr<const platform::PcmSound>, std::less<>>;

// Makes every catalogued sound from `source`, in catalogue order.
[[nodiscard]] SoundBank makeSoundBank(const SoundSource& source);

// The same on a worker thread, so synthesis never holds up a frame; the future gives the bank or
// rethrows what the source threw. The device is not touched off the main thread: register the
// bank with `registerSoundBank` once the future is ready.
[[nodiscard]] std::future<SoundBank> makeSoundBankAsync(std::shared_ptr<const SoundSource> source);

void registerSoundBank(const SoundBank& bank, platform::SoundDevice& device);

// Makes and registers every catalogued sound at once, on the calling thread.
void registerSounds(const SoundSource& source, platform::SoundDevice& device);

} // namespace zorvath::art
