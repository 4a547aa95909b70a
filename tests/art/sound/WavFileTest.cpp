/*
 * Pins the WAV encoder's output field by field, then holds the file writer to the same bytes. The
 * three helpers pull little-endian numbers and four-character tags out of a byte vector at a given
 * offset. They do no bounds check, so the size assertion has to come before them.
 */
#include "art/sound/WavFile.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace zorvath::art {
namespace {

std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // The top byte is widened to unsigned first, because shifting a promoted int by 24 could reach
    // its sign bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint32_t read16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8);
}
std::string tag(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return std::string(b.begin() + at, b.begin() + at + 4);
}

TEST(WavFile, EncodesAStandardLittleEndianPcmFile)
{
    platform::PcmSound sound;
    sound.sampleRate = 22050;
    sound.channels = 2;
    sound.samples = { 0, 1, -1, 32767, -32768, 258 };
    const std::vector<std::uint8_t> b = encodeWav(sound);
    // A 44-byte header plus six samples of two bytes gives 56.
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(tag(b, 0), "RIFF");
    // The RIFF size leaves out its own tag and size field: 56 - 8 = 48.
    EXPECT_EQ(read32(b, 4), b.size() - 8);
    EXPECT_EQ(tag(b, 8), "WAVE");
    EXPECT_EQ(tag(b, 12), "fmt ");
    EXPECT_EQ(read32(b, 16), 16u);
    EXPECT_EQ(read16(b, 20), 1u);
    EXPECT_EQ(read16(b, 22), 2u);
    EXPECT_EQ(read32(b, 24), 22050u);
    // Bytes per second: 22050 frames of two channels times two bytes.
    EXPECT_EQ(read32(b, 28), 22050u * 4);
    EXPECT_EQ(read16(b, 32), 4u);
    EXPECT_EQ(read16(b, 34), 16u);
    EXPECT_EQ(tag(b, 36), "data");
    EXPECT_EQ(read32(b, 40), 12u);
    // 258 is 0x0102, so swapped bytes would show. The cast turns 65535 back into -1.
    for (std::size_t i = 0; i < sound.samples.size(); ++i)
        EXPECT_EQ(static_cast<std::int16_t>(read16(b, 44 + 2 * i)), sound.samples[i]) << i;
}

TEST(WavFile, WritesTheEncodingAndReportsAPathItCannotWrite)
{
    // The process id keeps runs at the same time out of each other's directory.
    const std::filesystem::path dir
        = std::filesystem::temp_directory_path() / ("zorvath-wav-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    platform::PcmSound sound;
    sound.channels = 1;
    sound.samples = { 5, -5, 1000 };
    writeWavFile(dir / "a.wav", sound);
    std::ifstream in(dir / "a.wav", std::ios::binary);
    const std::vector<std::uint8_t> written { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    EXPECT_EQ(written, encodeWav(sound));
    EXPECT_THROW(writeWavFile(dir / "missing" / "a.wav", sound), platform::Error);
    // A refused sound must leave no file behind, not even an empty one.
    sound.channels = 0;
    EXPECT_THROW(writeWavFile(dir / "b.wav", sound), platform::Error);
    EXPECT_FALSE(std::filesystem::exists(dir / "b.wav"));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace zorvath::art
