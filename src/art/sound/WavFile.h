#pragma once

#include "platform/SoundDevice.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace zorvath::art {

// A canonical 16-bit PCM RIFF/WAVE file of the sound, little-endian whatever the host.
[[nodiscard]] std::vector<std::uint8_t> encodeWav(const platform::PcmSound& sound);

// Writes `encodeWav` to `path`; throws platform::Error when the file cannot be written.
void writeWavFile(const std::filesystem::path& path, const platform::PcmSound& sound);

} // namespace zorvath::art
