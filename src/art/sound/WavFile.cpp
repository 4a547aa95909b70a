/*
 * Encodes PCM samples as a WAV file in memory and writes the result to disk. The bytes are put
 * together one at a time by small helpers, so the host's byte order has no influence. Failures are
 * reported as platform::Error.
 */
#include "art/sound/WavFile.h"

#include "platform/Error.h"

#include <fstream>
#include <limits>

namespace zorvath::art {

namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The array type admits only four-letter literals; their closing zero is not written.
void putTag(std::vector<std::uint8_t>& out, const char (&tag)[5])
{
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

std::vector<std::uint8_t> encodeWav(const platform::PcmSound& sound)
{
    if (sound.sampleRate <= 0 || sound.channels <= 0 || sound.channels > 0xFFFF)
        throw platform::Error("cannot write a sound with sample rate " + std::to_string(sound.sampleRate) + " and "
            + std::to_string(sound.channels) + " channels");
    const std::size_t dataBytes = sound.samples.size() * 2;
    // Leaves room for the 44 header bytes, so the sizes below fit in 32 bits.
    if (dataBytes > std::numeric_limits<std::uint32_t>::max() - 44)
        throw platform::Error("sound too long for a WAV file");
    const auto channels = static_cast<std::uint32_t>(sound.channels);
    const auto rate = static_cast<std::uint32_t>(sound.sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts everything after this field: 400 data bytes give 436 here and a file of 444.
    put32(out, static_cast<std::uint32_t>(36 + dataBytes));
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1); // integer PCM
    put16(out, channels);
    put32(out, rate);
    // Bytes per second, then bytes per frame: 176400 and 4 for 44100 Hz stereo.
    put32(out, rate * channels * 2);
    put16(out, channels * 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, static_cast<std::uint32_t>(dataBytes));
    for (const std::int16_t s : sound.samples)
        put16(out, static_cast<std::uint16_t>(s));
    return out;
}

void writeWavFile(const std::filesystem::path& path, const platform::PcmSound& sound)
{
    // Encoding comes before opening, so a sound that is refused does not empty an existing file.
    const std::vector<std::uint8_t> bytes = encodeWav(sound);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        throw platform::Error("cannot open " + path.string() + " for writing");
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out errors in buffered data that the destructor would not report. A partly
    // written file may remain.
    if (!file.flush())
        throw platform::Error("cannot write " + path.string());
}

} // namespace zorvath::art
