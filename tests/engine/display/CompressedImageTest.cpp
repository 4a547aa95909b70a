#include "engine/display/CompressedImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::CompressedImage;
using platform::BitmapData;
using platform::TiledImage;

// An image whose premultiplied pixels `pixel` gives, by column and row.
std::shared_ptr<BitmapData> imageOf(int width, int height, const std::function<std::uint32_t(int, int)>& pixel)
{
    auto image = std::make_shared<BitmapData>(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = image->writableScanLine(y);
        for (int x = 0; x < width; ++x)
            row[x] = pixel(x, y);
    }
    image->markChanged();
    return image;
}

// A premultiplied pixel of these channels, each colour at most alpha.
std::uint32_t premultiplied(unsigned alpha, unsigned red, unsigned green, unsigned blue)
{
    return alpha << 24 | (red * alpha / 255) << 16 | (green * alpha / 255) << 8 | (blue * alpha / 255);
}

TEST(CompressedImage, EveryKindOfPictureDecodesToItsVeryPixelsAndPieces)
{
    std::mt19937 random(7);
    std::vector<std::uint32_t> noise(97 * 41);
    for (std::uint32_t& value : noise)
        value = premultiplied(random() & 0xFF, random() & 0xFF, random() & 0xFF, random() & 0xFF);
    struct Case {
        std::string name;
        int width;
        int height;
        std::function<std::uint32_t(int, int)> pixel;
    };
    const std::vector<Case> cases {
        // Runs longer than one code can hold, and runs going on from one row into the next.
        { "transparent and flat runs", 200, 9,
            [](int x, int y) { return (x + 200 * y) / 150 % 2 ? 0xFF336699u : 0u; } },
        // Steps of a level or two, wrapping past 0 and 255, at one alpha.
        { "slow gradients", 300, 4,
            [](int x, int y) {
                return 0xFF000000u | ((x / 2) & 0xFF) << 16 | ((1 - x) & 0xFF) << 8 | ((x + y) % 3 + 254) % 256;
            } },
        // Larger steps of the colour, green leading.
        { "gradients", 300, 7,
            [](int x, int y) {
                return 0xFF000000u | ((x * 3 + y) & 0xFF) << 16 | ((255 - x * (y + 1)) & 0xFF) << 8 | ((x * 37) & 0xFF);
            } },
        // A few colours coming back in turn: found again among those seen lately.
        { "colours coming back", 120, 5,
            [](int x, int y) {
                constexpr std::uint32_t colours[] = { 0xFF102030u, 0x80402010u, 0xFFFFFFFFu, 0x40404040u, 0u };
                return colours[(x * 7 + y * 3) % 5];
            } },
        // Every channel, alpha too, changing anyhow.
        { "noise", 97, 41, [&noise](int x, int y) { return noise[static_cast<std::size_t>(y * 97 + x)]; } },
        { "one pixel", 1, 1, [](int, int) { return 0x01010101u; } },
    };
    for (const Case& c : cases) {
        TiledImage picture;
        picture.width = c.width + 40;
        picture.height = c.height + 30;
        // The same pixels as two pieces apart, each coded on its own.
        picture.pieces.push_back({ 3, 2, imageOf(c.width, c.height, c.pixel) });
        picture.pieces.push_back(
            { 40, 30, imageOf(c.width, c.height, [&c](int x, int y) { return c.pixel(c.width - 1 - x, y); }) });
        const CompressedImage compressed(picture);
        EXPECT_EQ(compressed.width(), picture.width) << c.name;
        EXPECT_EQ(compressed.height(), picture.height) << c.name;
        const std::shared_ptr<const TiledImage> decoded = compressed.tiles();
        ASSERT_EQ(decoded->pieces.size(), picture.pieces.size()) << c.name;
        EXPECT_EQ(decoded->width, picture.width) << c.name;
        EXPECT_EQ(decoded->height, picture.height) << c.name;
        for (std::size_t i = 0; i < picture.pieces.size(); ++i) {
            EXPECT_EQ(decoded->pieces[i].x, picture.pieces[i].x) << c.name;
            EXPECT_EQ(decoded->pieces[i].y, picture.pieces[i].y) << c.name;
            EXPECT_TRUE(decoded->pieces[i].image->equals(*picture.pieces[i].image)) << c.name << ", piece " << i;
        }
    }
}

TEST(CompressedImage, ItsDecodedPiecesAreSharedWhileHeldAndMadeAgainAfter)
{
    TiledImage picture;
    picture.width = 400;
    picture.height = 64;
    const auto pixels = imageOf(400, 64, [](int x, int y) { return x < 300 && y > 10 ? 0xFF20A040u : 0u; });
    picture.pieces.push_back({ 0, 0, pixels });
    const CompressedImage compressed(picture);
    // A flat picture takes a small part of its pixels' memory.
    EXPECT_LT(compressed.byteSize() * 50, static_cast<std::size_t>(400 * 64 * 4));

    std::shared_ptr<const TiledImage> shown = compressed.tiles();
    EXPECT_EQ(compressed.tiles(), shown);
    shown.reset();
    const std::shared_ptr<const TiledImage> again = compressed.tiles();
    ASSERT_EQ(again->pieces.size(), 1u);
    EXPECT_TRUE(again->pieces[0].image->equals(*pixels));
}

// Equal code is what tells two compressed pictures equal: any change to their pixels, pieces or
// size tells them apart.
TEST(CompressedImage, TheSameCodeIsTheSamePicture)
{
    const auto colours = [](int x, int y) { return x > 4 && y > 2 ? premultiplied(200, 30 * x, 9 * y, 90) : 0u; };
    auto picture = [&](int width, int height, std::vector<std::pair<int, int>> splits) {
        TiledImage tiled;
        tiled.width = width;
        tiled.height = height;
        const auto whole = imageOf(width, height, colours);
        for (const auto& [top, rows] : splits) {
            auto piece = std::make_shared<BitmapData>(width, rows);
            piece->copyPixels(*whole, 0, top, width, rows, 0, 0);
            tiled.pieces.push_back({ 0, top, piece });
        }
        return tiled;
    };
    const CompressedImage one(picture(20, 12, { { 0, 12 } }));
    const CompressedImage same(picture(20, 12, { { 0, 12 } }));
    EXPECT_TRUE(one.sameCode(one));
    EXPECT_TRUE(one.sameCode(same));

    TiledImage changed = picture(20, 12, { { 0, 12 } });
    auto pixels = std::make_shared<BitmapData>(20, 12);
    pixels->copyPixels(*changed.pieces[0].image, 0, 0, 20, 12, 0, 0);
    pixels->setPixel32(19, 11, pixels->getPixel32(19, 11) + 1);
    changed.pieces[0].image = pixels;
    struct Case {
        const char* name;
        TiledImage picture;
    };
    for (const Case& c :
        { Case { "one pixel changed", changed }, Case { "split in two", picture(20, 12, { { 0, 6 }, { 6, 6 } }) },
            Case { "a row fewer", picture(20, 11, { { 0, 11 } }) },
            Case { "wider", picture(21, 12, { { 0, 12 } }) } }) {
        const CompressedImage other(c.picture);
        EXPECT_FALSE(one.sameCode(other)) << c.name;
        EXPECT_FALSE(other.sameCode(one)) << c.name;
    }
}

} // namespace
