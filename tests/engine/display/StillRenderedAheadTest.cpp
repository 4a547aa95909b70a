#include "engine/display/StillRenderedAhead.h"

#include "engine/display/BitmapConverters.h"
#include "engine/display/FramePacking.h"

#include "platform/BitmapData.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Error.h"
#include "platform/Graphics.h"
#include "platform/Shape.h"
#include "platform/TextField.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

using engine::StillRenderedAhead;

namespace {

// A soft disc over an opaque square, with a caption when `withText`: art whose pixels tell a
// faulty rendering apart, kept whole when packed.
std::unique_ptr<platform::DisplayObject> art(bool withText)
{
    auto container = std::make_unique<platform::DisplayObjectContainer>();
    auto& shape = container->make<platform::Shape>();
    shape.graphics().fillRect(-20, -20, 160, 160, 0x204060);
    shape.graphics().fill(platform::Path().circle(3, 1, 12),
        platform::Paint::radial(
            3, 1, 12, { platform::GradientStop { 0, 0xFFE0A0, 1 }, platform::GradientStop { 1, 0xFFE0A0, 0 } }));
    container->addChild(shape);
    if (withText) {
        auto& caption = container->make<platform::TextField>();
        caption.setWidth(60);
        caption.setHeight(30);
        caption.setText("BEST");
        container->addChild(caption);
    }
    return container;
}

} // namespace

TEST(StillRenderedAhead, TheImageIsTheArtRenderedAtItsScaleWithOrWithoutText)
{
    for (const bool withText : { false, true }) {
        SCOPED_TRACE(withText ? "with text" : "shapes only");
        engine::FramePacking packing;
        const auto expected = engine::renderPackedStill(*art(withText), 2.5, 1.5, packing);
        StillRenderedAhead ahead(art(withText), 2.5, 1.5);
        const engine::BitmapFrame& image = ahead.image();
        ASSERT_NE(image.bitmapData, nullptr);
        EXPECT_EQ(image.offsetX, expected.offsetX);
        EXPECT_EQ(image.offsetY, expected.offsetY);
        EXPECT_TRUE(image.bitmapData->equals(*expected.bitmapData));
        // Taken again, the same image: every screen shares it.
        EXPECT_EQ(ahead.image().bitmapData, image.bitmapData);
    }
}

// Art far larger than any screen is rendered only where the screen shows it, to the same pixels.
TEST(StillRenderedAhead, OnlyThePartWithinTheAreaIsRendered)
{
    const platform::Rect area { 10, 15, 40, 30 };
    engine::FramePacking packing;
    const auto whole = engine::renderPackedStill(*art(true), 2, 2, packing);
    StillRenderedAhead ahead(art(true), 2, 2, area);
    const engine::BitmapFrame& part = ahead.image();
    ASSERT_NE(part.bitmapData, nullptr);
    EXPECT_EQ(part.offsetX, 20);
    EXPECT_EQ(part.offsetY, 30);
    EXPECT_EQ(part.bitmapData->width(), 81);
    EXPECT_EQ(part.bitmapData->height(), 61);
    ASSERT_NE(whole.bitmapData, nullptr);
    const int dx = static_cast<int>(part.offsetX - whole.offsetX);
    const int dy = static_cast<int>(part.offsetY - whole.offsetY);
    int differing = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 80; ++x)
            differing += part.bitmapData->getPixel32(x, y) != whole.bitmapData->getPixel32(x + dx, y + dy) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
}

TEST(StillRenderedAhead, AFailedRenderingIsThrownAtEveryTaking)
{
    // Far too large an image to make.
    StillRenderedAhead ahead(art(false), 1e12, 1);
    EXPECT_THROW((void)ahead.image(), platform::Error);
    EXPECT_THROW((void)ahead.image(), platform::Error);
}

TEST(StillRenderedAhead, ArtHoldsTextWhereverTheFieldIsNested)
{
    auto outer = std::make_unique<platform::DisplayObjectContainer>();
    EXPECT_FALSE(engine::holdsText(*outer));
    outer->addChild(outer->make<platform::DisplayObjectContainer>());
    EXPECT_FALSE(engine::holdsText(*outer));
    auto& inner = static_cast<platform::DisplayObjectContainer&>(*outer->getChildAt(0));
    inner.addChild(inner.make<platform::TextField>());
    EXPECT_TRUE(engine::holdsText(*outer));
}

namespace {

// A shape that tells which thread destroyed it.
class WatchedShape : public platform::Shape {
public:
    explicit WatchedShape(std::thread::id& destroyedOn)
        : destroyedOn_(destroyedOn)
    {
        graphics().fillRect(0, 0, 40, 40, 0x204060);
    }
    ~WatchedShape() override { destroyedOn_ = std::this_thread::get_id(); }

private:
    std::thread::id& destroyedOn_;
};

} // namespace

// Display objects sit in the display thread's frame registry, so the art is freed by the thread
// that takes the image or drops the rendering, never by the rendering thread.
TEST(StillRenderedAhead, TheArtIsFreedOnTheDisplaysThread)
{
    std::thread::id taken;
    {
        StillRenderedAhead ahead(std::make_unique<WatchedShape>(taken), 1, 1);
        ASSERT_NE(ahead.image().bitmapData, nullptr);
    }
    EXPECT_EQ(taken, std::this_thread::get_id());

    std::thread::id dropped;
    {
        StillRenderedAhead ahead(std::make_unique<WatchedShape>(dropped), 1, 1);
    }
    EXPECT_EQ(dropped, std::this_thread::get_id());
}

namespace {

// A caption that tells which thread drew it.
class WatchedCaption : public platform::TextField {
public:
    explicit WatchedCaption(std::thread::id& drawnOn)
        : drawnOn_(drawnOn)
    {
        setText("BEST");
    }

protected:
    void paintContent(platform::Painter& painter) const override
    {
        drawnOn_ = std::this_thread::get_id();
        TextField::paintContent(painter);
    }

private:
    std::thread::id& drawnOn_;
};

} // namespace

// Text is laid out with each thread's own fonts, so art holding text is rendered ahead like any
// other, never on the display's thread that asks for it.
TEST(StillRenderedAhead, ArtHoldingTextIsRenderedOnTheRenderingThread)
{
    std::thread::id drawnOn;
    StillRenderedAhead ahead(std::make_unique<WatchedCaption>(drawnOn), 2, 2);
    const engine::BitmapFrame& image = ahead.image();
    EXPECT_TRUE(image.bitmapData != nullptr || image.tiles != nullptr);
    EXPECT_NE(drawnOn, std::thread::id());
    EXPECT_NE(drawnOn, std::this_thread::get_id());
}

namespace {

// A caption in a frame with no fill, transparent between: what lies beneath shows through.
std::unique_ptr<platform::DisplayObject> overlay()
{
    auto container = std::make_unique<platform::DisplayObjectContainer>();
    auto& shape = container->make<platform::Shape>();
    shape.graphics().stroke(platform::Path().rect(6, 4, 30, 20), platform::Stroke::solid(1.5, 0xFFE0A0, 0.7));
    container->addChild(shape);
    auto& caption = container->make<platform::TextField>();
    caption.setX(8);
    caption.setY(6);
    caption.setText("LAST");
    container->addChild(caption);
    return container;
}

} // namespace

// A picture over another rendered ahead is the art drawn over that image where it lies: the
// pixels beneath are copied on whole pixels, not drawn again.
TEST(StillRenderedAhead, ArtOverAnotherImageIsDrawnOverItsPixels)
{
    const platform::Rect area { 0, 0, 40, 28 };
    auto under = std::make_shared<StillRenderedAhead>(art(true), 2, 2, area);
    StillRenderedAhead over(overlay(), 2, 2, platform::Rect { 2, 3, 30, 20 }, under);
    const engine::BitmapFrame& picture = over.image();
    ASSERT_NE(picture.bitmapData, nullptr);
    EXPECT_EQ(picture.offsetX, 4);
    EXPECT_EQ(picture.offsetY, 6);

    // The same drawn as a screen would: the overlay over the image beneath, at their offsets.
    const engine::BitmapFrame& beneath = under->image();
    platform::BitmapData expected(picture.bitmapData->width(), picture.bitmapData->height());
    expected.draw(*beneath.bitmapData,
        platform::Matrix::translation(beneath.offsetX - picture.offsetX, beneath.offsetY - picture.offsetY),
        platform::RenderQuality::high);
    const std::unique_ptr<platform::DisplayObject> drawn = overlay();
    expected.draw(
        *drawn, platform::Matrix { 2, 0, 0, 2, -picture.offsetX, -picture.offsetY }, platform::RenderQuality::high);
    EXPECT_TRUE(picture.bitmapData->equals(expected));

    // An image beneath that failed fails this one too.
    StillRenderedAhead onFailed(overlay(), 1, 1, area, std::make_shared<StillRenderedAhead>(art(false), 1e12, 1));
    EXPECT_THROW((void)onFailed.image(), platform::Error);
}
