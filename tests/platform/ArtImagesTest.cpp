#include "platform/ArtImages.h"

#include "platform/Bitmap.h"
#include "platform/Renderer.h"
#include "platform/Shape.h"
#include "platform/Stage.h"

#include "support/ImageDifference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>

using namespace platform;
using zorvath_test_support::largestChannelDifference;

namespace {

constexpr int SIZE = 96;

// A ball-like drawing: a radial gradient squashed by its shape's own scale, a translucent
// stroke over it; bounds 40 x 20 about the registration point.
std::unique_ptr<DisplayObject> art()
{
    auto clip = std::make_unique<DisplayObjectContainer>();
    auto& shape = clip->own(std::make_unique<Shape>());
    shape.graphics().fill(Path().circle(0, 0, 20),
        Paint::radial(-4, -3, 20, { { 0, 0xFFEE88, 0.9 }, { 0.6, 0xCC2211, 0.7 }, { 1, 0x330000, 0 } }));
    shape.graphics().stroke(Path().moveTo(-12, -6).quadTo(0, 4, 12, -6), Stroke::solid(2, 0xFFFFFF, 0.6));
    shape.setScaleY(0.5);
    clip->addChild(shape);
    return clip;
}

// The art drawn as vector art over the background through `m`.
std::unique_ptr<BitmapData> drawnLive(const BitmapData& background, const DisplayObject& source, const Matrix& m,
    RenderQuality quality = RenderQuality::medium)
{
    auto image = std::make_unique<BitmapData>(SIZE, SIZE);
    image->copyPixels(background, 0, 0, SIZE, SIZE, 0, 0);
    image->draw(source, m, quality);
    return image;
}

class ArtImagesTest : public testing::Test {
protected:
    ArtImagesTest()
    {
        backdrop.setBitmapData(background);
        stage.setQuality(RenderQuality::medium);
        stage.addChild(backdrop);
        stage.addChild(sprite);
    }

    const BitmapData& place(double x, double y, double scaleX, double scaleY)
    {
        sprite.setX(x);
        sprite.setY(y);
        sprite.setScaleX(scaleX);
        sprite.setScaleY(scaleY);
        return renderer.render(stage);
    }

    std::shared_ptr<BitmapData> background { zorvath_test_support::noiseImage(SIZE, SIZE, 12345) };
    // Sizes to half a pixel, up to 60 pixels either way, 6 KB of images.
    std::shared_ptr<ArtImages> images { std::make_shared<ArtImages>(art(), 0.5, 6000) };
    ArtFromImages sprite { images, 60 };
    Bitmap backdrop;
    Stage stage { SIZE, SIZE };
    Renderer renderer;
};

// Drawing the art in two steps, into its image and then onto the stage, rounds each channel at
// each translucent layer once more than drawing it straight onto the stage.
constexpr int ROUNDING = 2;

// The art 40 x 20 through scale (sx, sy) is drawn at (w, h) pixels, its registration point on
// the nearest whole pixel: what the vector art draws there, give or take that rounding.
TEST_F(ArtImagesTest, EachSizeIsDrawnAsTheVectorArtAtThatSizeOnTheNearestWholePixel)
{
    struct Case {
        double x, y, sx, sy, w, h;
        RenderQuality quality;
    };
    const Case cases[] = {
        { 48, 48, 1, 1, 40, 20, RenderQuality::medium },
        { 30.4, 51.6, 1, 1, 40, 20, RenderQuality::medium },
        { 47.5, 40.49, 0.3, 0.3, 12, 6, RenderQuality::medium },
        { 50.2, 33.7, 0.306, 0.3, 12, 6, RenderQuality::medium },
        { 20.5, 70.5, 0.312, 0.32, 12.5, 6.5, RenderQuality::medium },
        { 60.9, 25.1, 1.37, 2.1, 55, 42, RenderQuality::medium },
        { 12, 12, 0.03, 0.03, 1, 0.5, RenderQuality::medium },
        { 30.4, 51.6, 1, 1, 40, 20, RenderQuality::low },
        { 50.2, 33.7, 0.306, 0.3, 12, 6, RenderQuality::high },
    };
    const std::unique_ptr<DisplayObject> reference = art();
    for (const Case& c : cases) {
        const std::string name = "at " + std::to_string(c.x) + ", " + std::to_string(c.y) + " scale "
            + std::to_string(c.sx) + " x " + std::to_string(c.sy) + " quality " + std::to_string(int(c.quality));
        stage.setQuality(c.quality);
        const BitmapData& frame = place(c.x, c.y, c.sx, c.sy);
        const Matrix drawn { c.w / 40, 0, 0, c.h / 20, std::round(c.x), std::round(c.y) };
        EXPECT_LE(largestChannelDifference(frame, *drawnLive(*background, *reference, drawn, c.quality)), ROUNDING)
            << name;
        // The test sees a pixel's move.
        Matrix aside = drawn;
        aside.tx += 1;
        if (c.w > 1) {
            EXPECT_GT(largestChannelDifference(frame, *drawnLive(*background, *reference, aside, c.quality)), 8)
                << name;
        }
    }
    // One image for each size and quality: the second and fourth cases were the first's and third's.
    EXPECT_EQ(images->rendered(), 7u);
}

// Whole pixels apart, a size's pixels are the same (the vector art's own may differ by a shade
// there), and a move composes again all it touches: no trail is left.
TEST_F(ArtImagesTest, OneSizeIsOneImageWhereverItLies)
{
    backdrop.setVisible(false);
    stage.setColor(0x2050A0);
    auto around = [&](const BitmapData& frame, double x, double y) {
        auto window = std::make_unique<BitmapData>(30, 16);
        window->copyPixels(
            frame, static_cast<int>(std::round(x)) - 15, static_cast<int>(std::round(y)) - 8, 30, 16, 0, 0);
        return window;
    };
    const auto first = around(place(20.3, 20.6, 0.6, 0.6), 20.3, 20.6);
    for (const auto& [x, y] : { std::pair { 70.2, 64.9 }, std::pair { 40.0, 30.0 }, std::pair { 21.0, 80.4 } }) {
        const BitmapData& moved = place(x, y, 0.605, 0.61);
        EXPECT_TRUE(around(moved, x, y)->equals(*first)) << x << ", " << y;
        Renderer fresh;
        EXPECT_TRUE(moved.equals(fresh.render(stage))) << x << ", " << y;
    }
    EXPECT_EQ(images->rendered(), 1u);
    EXPECT_EQ(images->imageCount(), 1u);
}

// Past the budget the least recently drawn sizes go, and come back when drawn again.
TEST_F(ArtImagesTest, TheLeastRecentlyDrawnSizesGoBeyondTheBudget)
{
    // 26 x 14, 42 x 22 and 22 x 12 pixels: 1456, 3696 and 1056 bytes against 6000.
    const double a = 0.6;
    const double b = 1;
    const double c = 0.5;
    const std::unique_ptr<DisplayObject> reference = art();
    for (const double scale : { a, b, a, c, b }) {
        const BitmapData& frame = place(50.3, 40.2, scale, scale);
        EXPECT_LE(
            largestChannelDifference(frame, *drawnLive(*background, *reference, Matrix { scale, 0, 0, scale, 50, 40 })),
            ROUNDING)
            << scale;
        EXPECT_LE(images->bytes(), 6000u);
    }
    // The first b went for c, and a for the second b.
    EXPECT_EQ(images->rendered(), 4u);
    EXPECT_EQ(images->imageCount(), 2u);
    EXPECT_EQ(images->bytes(), 1056u + 3696u);
}

// Turned, too large or too small for a step, the art is drawn as it stands.
TEST_F(ArtImagesTest, WhatNoImageFitsIsDrawnAsVectorArt)
{
    struct Case {
        const char* name;
        double rotation, scale;
    };
    const Case cases[]
        = { { "turned", 30, 0.6 }, { "wider than 60 pixels", 0, 1.6 }, { "under half a step", 0, 0.005 } };
    for (const Case& c : cases) {
        sprite.setRotation(c.rotation);
        sprite.setX(47.3);
        sprite.setY(44.6);
        sprite.setScaleX(c.scale);
        sprite.setScaleY(c.scale);
        Renderer fresh;
        EXPECT_TRUE(fresh.render(stage).equals(*drawnLive(*background, *art(), sprite.matrix()))) << c.name;
    }
    EXPECT_EQ(images->rendered(), 0u);
}

} // namespace
