#include "platform/TintedArtImage.h"

#include "platform/Bitmap.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Renderer.h"
#include "platform/Shape.h"
#include "platform/Stage.h"

#include "support/ImageDifference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace platform;
using zorvath_test_support::largestChannelDifference;

namespace {

constexpr int WIDTH = 120;
constexpr int HEIGHT = 60;

// A strip of LED cells in one colour: a translucent band, opaque rails, fainter cells over it and
// a soft glow; bounds 80 x 20 about the registration point.
std::unique_ptr<DisplayObject> strip(std::uint32_t rgb = 0xFFFFFF)
{
    auto clip = std::make_unique<DisplayObjectContainer>();
    auto& shape = clip->own(std::make_unique<Shape>());
    Graphics& g = shape.graphics();
    g.fill(Path().rect(-40, -10, 80, 20), Paint::solid(rgb, 0.72));
    g.fill(Path().rect(-40, -10, 80, 1.3), Paint::solid(rgb, 1));
    Path cells;
    for (double x = -39; x < 39; x += 2.4)
        cells.rect(x, -7.7, 1.5, 1.5).rect(x + 0.6, 2.1, 1.5, 1.5);
    g.fill(std::move(cells), Paint::solid(rgb, 0.35));
    g.fill(Path().circle(12, 0, 7), Paint::radial(12, 0, 7, { { 0, rgb, 0.9 }, { 1, rgb, 0 } }));
    clip->addChild(shape);
    return clip;
}

class TintedArtImageTest : public testing::Test {
protected:
    TintedArtImageTest()
    {
        backdrop.setBitmapData(background);
        stage.setQuality(RenderQuality::medium);
        stage.addChild(backdrop);
        stage.addChild(tinted);
        tinted.setColorTransform(ColorTransform::solid(0xFFA500));
    }

    // The art drawn as vector art over the background through `m` with the tint.
    [[nodiscard]] std::unique_ptr<BitmapData> drawnLive(const Matrix& m, std::uint32_t rgb = 0xFFFFFF) const
    {
        auto image = std::make_unique<BitmapData>(WIDTH, HEIGHT);
        image->copyPixels(*background, 0, 0, WIDTH, HEIGHT, 0, 0);
        // The tint is the art's own, so it is drawn as a child.
        DisplayObjectContainer holder;
        auto& art = holder.own(strip(rgb));
        art.setColorTransform(tinted.colorTransform());
        holder.addChild(art);
        image->draw(holder, m, stage.quality());
        return image;
    }

    std::shared_ptr<BitmapData> background { zorvath_test_support::noiseImage(WIDTH, HEIGHT, 777) };
    Bitmap backdrop;
    TintedArtImage tinted { strip(), 0xFFFFFF };
    Stage stage { WIDTH, HEIGHT };
    Renderer renderer;
};

// Painting the tint through an image of the art rounds each channel once more than filling the
// art's shapes in the tint's colour straight onto the stage (up to 3 in 255 where the cells
// overlap the band).
constexpr int ROUNDING = 3;

// Through a scale the art is the tinted vector art at that scale with its registration point on
// the nearest whole pixel, give or take that rounding; the test sees a pixel's move. Art in a
// colour of its own keeps it untinted, and a transform that is not a flat tint applies to it.
TEST_F(TintedArtImageTest, ATintedSizeIsTheTintedVectorArtOnTheNearestWholePixel)
{
    struct Case {
        double x, y, sx, sy;
        std::uint32_t rgb;
        ColorTransform tint;
        RenderQuality quality;
    };
    const ColorTransform none;
    const ColorTransform dimmed { 0.5, 0.8, 1, 1, 20, 0, 0, 0 };
    const Case cases[] = {
        { 60, 30, 1, 1, 0xFFFFFF, ColorTransform::solid(0xFFA500), RenderQuality::medium },
        { 55.4, 28.6, 1.3, 1.7, 0xFFFFFF, ColorTransform::solid(0xFF0000), RenderQuality::medium },
        { 61.5, 31.49, 0.55, 0.4, 0xFFFFFF, ColorTransform::solid(0x00CC00), RenderQuality::medium },
        { 40.2, 20.7, 0.9, 1.1, 0xFFFFFF, ColorTransform::solid(0x999999), RenderQuality::high },
        { 70.8, 35.2, 1.2, 0.8, 0xFFFFFF, ColorTransform::solid(0xFFFFFF), RenderQuality::low },
        { 58.6, 29.5, 1.1, 1.1, 0xDCE6FF, none, RenderQuality::medium },
        { 62.3, 27.8, 0.8, 1.3, 0xDCE6FF, dimmed, RenderQuality::medium },
    };
    stage.removeChild(tinted);
    for (const Case& c : cases) {
        const std::string name = "at " + std::to_string(c.x) + ", " + std::to_string(c.y) + " scale "
            + std::to_string(c.sx) + " x " + std::to_string(c.sy) + " in " + std::to_string(c.rgb);
        stage.setQuality(c.quality);
        TintedArtImage art(strip(c.rgb), c.rgb);
        art.setColorTransform(c.tint);
        tinted.setColorTransform(c.tint);
        art.setX(c.x);
        art.setY(c.y);
        art.setScaleX(c.sx);
        art.setScaleY(c.sy);
        stage.addChild(art);
        const BitmapData& frame = renderer.render(stage);
        const Matrix drawn { c.sx, 0, 0, c.sy, std::round(c.x), std::round(c.y) };
        EXPECT_LE(largestChannelDifference(frame, *drawnLive(drawn, c.rgb)), ROUNDING) << name;
        Matrix aside = drawn;
        aside.tx += 1;
        EXPECT_GT(largestChannelDifference(frame, *drawnLive(aside, c.rgb)), 8) << name;
        stage.removeChild(art);
    }
}

// The image lies on whole pixels, so a change that cuts it composes only its own part of it
// again, and a new tint shows at once: each frame is what a fresh render shows. Turned, the art
// is drawn as it stands.
TEST_F(TintedArtImageTest, EveryFrameIsWhatAFreshRenderShows)
{
    Shape block;
    block.graphics().fillRect(0, 0, 5, 40, 0x20FF40, 0.7);
    stage.addChild(block);
    tinted.setX(60.3);
    tinted.setY(30.6);
    tinted.setScaleX(1.2);
    const std::uint32_t tints[] = { 0xFF0000, 0xFFA500, 0x00CC00 };
    for (int frame = 0; frame < 24; ++frame) {
        block.setX(8 + frame * 4.5);
        block.setY(10.5);
        if (frame % 8 == 0)
            tinted.setColorTransform(ColorTransform::solid(tints[frame / 8]));
        if (frame == 16)
            tinted.setRotation(10);
        EXPECT_TRUE(renderer.render(stage).equals(Renderer().render(stage))) << "frame " << frame;
    }
    block.setVisible(false);
    EXPECT_TRUE(renderer.render(stage).equals(*drawnLive(tinted.matrix()))) << "turned";
}

// Only the part within the given area is held; that part is drawn as the whole art draws it.
TEST_F(TintedArtImageTest, AnImageOfPartOfTheArtDrawsThatPart)
{
    TintedArtImage part(strip(), 0xFFFFFF, Rect { -20, -20, 30, 40 });
    part.setColorTransform(tinted.colorTransform());
    stage.removeChild(tinted);
    stage.addChild(part);
    part.setX(60);
    part.setY(30);
    const BitmapData& frame = renderer.render(stage);
    const auto whole = drawnLive(Matrix::translation(60, 30));
    EXPECT_LE(largestChannelDifference(frame, *whole, Rect { 40, 18, 30, 24 }), ROUNDING);
    EXPECT_EQ(largestChannelDifference(frame, *background, Rect { 10, 18, 25, 24 }), 0) << "left of the part";
    EXPECT_EQ(largestChannelDifference(frame, *background, Rect { 75, 18, 25, 24 }), 0) << "right of the part";
}

} // namespace
