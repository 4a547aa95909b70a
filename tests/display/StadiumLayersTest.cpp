/*
 * Checks the two picture layers of a stadium, the backgrounds and the lighting. In the fixture
 * tests a timed selection puts a second bitmap directly above the layer and raises its alpha tick
 * by tick, until the layer takes over the new image and the extra bitmap goes. Ticks are
 * dispatched by hand, so alphas and signals fall on exact values. The plain tests compare pixels
 * instead, for a background prepared over another and for blended fades. ScreenSize is shared by
 * the whole program, so whatever calls its init also calls its reset.
 */
#include "display/StadiumBackgrounds.h"
#include "display/StadiumLighting.h"

#include "SceneFixture.h"

#include "art/ArtCatalogue.h"
#include "config/ScreenSize.h"
#include "engine/display/BitmapConverters.h"
#include "engine/display/FramePacking.h"
#include "platform/Bitmap.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "support/ImageDifference.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using namespace zorvath;
using namespace zorvath_display_test;

// Both layers on a stage wider than the art's native area, so the display stands at (56, 0).
class StadiumLayersTest : public testing::Test {
protected:
    StadiumLayersTest()
    {
        // Comes first, so that the clips are prepared and the offsets below are read for this
        // stage size.
        ScreenSize::init(1000, 410, &stage);
        backgrounds.prepareClips({ { "one", &one }, { "two", &two }, { "three", &three } });
        lighting.prepareClips({ { "one", &one }, { "two", &two } });
        // The display is moved right by the same offset, so the two cancel out and the background
        // starts at stage x 0: -56 + 56.
        backgrounds.setX(-ScreenSize::displayOffset.x);
        backgrounds.setY(-ScreenSize::displayOffset.y);
        lighting.setX(ScreenSize::centre.x);
        lighting.setY(ScreenSize::centre.y);
        display.setX(ScreenSize::displayOffset.x);
        display.addChild(backgrounds);
        display.addChild(lighting);
        halves = backgrounds.animationHalf.connect([this] { ++halfSignals; });
        completes = backgrounds.animationComplete.connect([this] { ++completeSignals; });
    }
    // The body runs before the members are destroyed, so ScreenSize is reset while the stage it
    // was given still exists.
    ~StadiumLayersTest() override { ScreenSize::reset(); }

    void tick(double seconds, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            ticks.dispatch(seconds);
    }
    // Finds the bitmap a fade has placed over a layer. The result is null when the layer is the
    // last child or when its neighbour is no bitmap. With no fade running, the neighbour above the
    // backgrounds is the lighting layer itself.
    [[nodiscard]] const platform::Bitmap* above(const platform::DisplayObject& layer) const
    {
        const int index = display.getChildIndex(layer) + 1;
        return index < display.numChildren() ? dynamic_cast<const platform::Bitmap*>(display.getChildAt(index))
                                             : nullptr;
    }

    // Both layers take this signal in their constructors, so it has to be declared before them.
    platform::Signal<double> ticks;
    platform::Stage stage { 1000, 410 };
    platform::DisplayObjectContainer display;
    // The first number comes back as the red channel of the drawn clip, which is how a test tells
    // the pictures apart.
    CodedClip one { 1, 1 };
    CodedClip two { 2, 1 };
    CodedClip three { 3, 1 };
    StadiumBackgrounds backgrounds { ticks };
    engine::FramePacking packing;
    StadiumLighting lighting { ticks, packing };
    int halfSignals { 0 };
    int completeSignals { 0 };
    platform::Connection halves;
    platform::Connection completes;
};

TEST_F(StadiumLayersTest, BackgroundsCoverTheStageWithTheArtOriginOnTheDisplayOrigin)
{
    backgrounds.selectImage("one", 0);
    const auto& image = *backgrounds.bitmapData();
    EXPECT_EQ(image.width(), 1000);
    EXPECT_EQ(image.height(), 410);
    // The art begins at x 56, so (57, 1) lies just inside it and has the red of clip one, while
    // (1, 1) lies in the margin to its left and stays fully transparent.
    EXPECT_EQ(image.getPixel32(57, 1) >> 16 & 0xFF, 1u);
    EXPECT_EQ(image.getPixel32(1, 1), 0u);
    EXPECT_EQ(backgrounds.x() + display.x(), 0);
}

TEST_F(StadiumLayersTest, TheFirstSelectionAndOneOffTheDisplayShowAtOnce)
{
    // The display is not on the stage here, so the duration of 1 has no effect: each image is
    // shown within the call, no fade plays and no end is signalled.
    backgrounds.selectImage("one", 1);
    EXPECT_EQ(backgrounds.shownImage(), "one");
    backgrounds.selectImage("two", 1);
    EXPECT_EQ(backgrounds.shownImage(), "two");
    EXPECT_FALSE(backgrounds.playing());
    EXPECT_EQ(completeSignals, 0);
}

TEST_F(StadiumLayersTest, AFadeSignalsItsHalfAndItsEnd)
{
    stage.addChild(display);
    backgrounds.selectImage("one", 0);
    backgrounds.selectImage("two", 1);
    ASSERT_NE(above(backgrounds), nullptr);
    EXPECT_EQ(above(backgrounds)->bitmapData()->getPixel32(57, 1) >> 16 & 0xFF, 2u);
    // Four ticks of 0.25 make up the fade of 1. The half signal comes on the second tick, at
    // exactly 0.5, and must not come again on the last two.
    tick(0.25);
    EXPECT_EQ(above(backgrounds)->alpha(), 0.25);
    tick(0.25);
    EXPECT_EQ(halfSignals, 1);
    tick(0.25, 2);
    EXPECT_EQ(halfSignals, 1);
    EXPECT_EQ(completeSignals, 1);
    EXPECT_EQ(backgrounds.shownImage(), "two");
    EXPECT_EQ(above(backgrounds), &lighting);
    EXPECT_EQ(ticks.numListeners(), 0u);
}

TEST_F(StadiumLayersTest, ANewSelectionFinishesAFadePastItsHalfAndCancelsOneBefore)
{
    stage.addChild(display);
    backgrounds.selectImage("one", 0);
    backgrounds.selectImage("two", 1);
    // At 0.75 the fade to "two" is past its half, so the next selection completes it, signal
    // included, and "two" becomes the image that the fade to "three" starts from.
    tick(0.75);
    backgrounds.selectImage("three", 1);
    EXPECT_EQ(completeSignals, 1);
    EXPECT_EQ(backgrounds.shownImage(), "two");
    EXPECT_TRUE(backgrounds.playing());

    // Only 0.25 into the fade to "three", the next selection drops it without a signal and "two"
    // stays. Three children are the two layers and one fading bitmap, so the dropped one has been
    // taken away.
    tick(0.25);
    backgrounds.selectImage("one", 1);
    EXPECT_EQ(completeSignals, 1);
    EXPECT_EQ(backgrounds.shownImage(), "two");
    EXPECT_EQ(display.numChildren(), 3);
}

TEST_F(StadiumLayersTest, LightingIsPlacedByItsRegistrationPoint)
{
    lighting.selectImage("one", 0);
    // The expected offset comes from converting the same clip at the same scale. It is kept apart
    // from x, so x reads back just as it was set, with an image or without one.
    const auto offset = engine::convertDisplayObjectToBitmap(one, ScreenSize::scale, ScreenSize::scale);
    EXPECT_EQ(lighting.x(), ScreenSize::centre.x);
    EXPECT_EQ(lighting.imageOffsetX(), offset.offsetX);
    EXPECT_EQ(lighting.imageOffsetY(), offset.offsetY);
    lighting.setX(100);
    EXPECT_EQ(lighting.x(), 100);
    lighting.removeImage(0);
    EXPECT_EQ(lighting.bitmapData(), nullptr);
    EXPECT_EQ(lighting.x(), 100);
}

TEST_F(StadiumLayersTest, LightingCrossFadesEvenFromNothingAndFadesOut)
{
    stage.addChild(display);
    // Unlike the backgrounds, the lighting fades in its very first image. The layer's own alpha
    // falls as the new bitmap's rises, 0.75 against 0.25, and goes back to 1 once the layer has
    // taken over the image.
    lighting.selectImage("one", 1);
    ASSERT_NE(above(lighting), nullptr);
    tick(0.25);
    EXPECT_EQ(above(lighting)->alpha(), 0.25);
    EXPECT_EQ(lighting.alpha(), 0.75);
    tick(0.75);
    EXPECT_EQ(lighting.shownImage(), "one");
    EXPECT_EQ(lighting.alpha(), 1);
    EXPECT_EQ(above(lighting), nullptr);

    // A name never prepared is an empty overlay.
    lighting.selectImage("glare", 1);
    tick(0.5, 2);
    EXPECT_EQ(lighting.shownImage(), "glare");
    EXPECT_EQ(lighting.bitmapData(), nullptr);

    // Shown at once, so that the timed removal has a picture to fade. When it ends the alpha is 1
    // again although nothing is shown, so a later image does not start out invisible.
    lighting.selectImage("two", 0);
    lighting.removeImage(1);
    tick(0.5);
    EXPECT_EQ(lighting.alpha(), 0.5);
    tick(0.5);
    EXPECT_EQ(lighting.shownImage(), "");
    EXPECT_EQ(lighting.bitmapData(), nullptr);
    EXPECT_EQ(lighting.alpha(), 1);
    EXPECT_EQ(ticks.numListeners(), 0u);
}

// The stadium is rendered once for the images that show it under a piece: each such image is the
// one a container of the two would give.
TEST(StadiumBackgrounds, AnImagePreparedOverAnotherEqualsTheTwoRenderedAsOne)
{
    platform::Stage stage(1000, 410);
    ScreenSize::init(1000, 410, &stage);
    platform::Signal<double> ticks;
    const auto base = art::ArtCatalogue::standard().create("Background");
    auto piece = art::ArtCatalogue::standard().create("Spotlights");
    piece->setX(ScreenSize::nativeWidth / 2);
    piece->setY(ScreenSize::nativeHeight / 2);
    platform::DisplayObjectContainer together;
    together.addChild(together.own(art::ArtCatalogue::standard().create("Background")));
    together.addChild(*piece);

    StadiumBackgrounds whole(ticks);
    whole.prepareClips({ { "spotlights", &together } });
    whole.selectImage("spotlights", 0);
    StadiumBackgrounds layered(ticks);
    layered.prepareClips({ { "plain", base.get() } });
    layered.prepareOver("spotlights", "plain", *piece);
    layered.selectImage("spotlights", 0);
    ASSERT_NE(whole.bitmapData(), nullptr);
    ASSERT_NE(layered.bitmapData(), nullptr);
    EXPECT_TRUE(whole.bitmapData()->equals(*layered.bitmapData()));
    // No image called "nothing" was prepared, so there is nothing to lay the piece over and the
    // selection shows no bitmap, not the piece alone.
    layered.prepareOver("missing", "nothing", *piece);
    layered.selectImage("missing", 0);
    EXPECT_EQ(layered.bitmapData(), nullptr);
    together.removeChild(*piece);
    ScreenSize::reset();
}

// A background image on a stage of its own, with the image faded to painted over it as a
// whole-pixel image at an alpha: the renderer's own cross-fade.
struct PaintedFade {
    PaintedFade(std::shared_ptr<platform::BitmapData> from, std::shared_ptr<platform::BitmapData> to)
    {
        under.setBitmapData(std::move(from));
        over.setBitmapData(std::move(to));
        stage.addChild(under);
        stage.addChild(over);
    }
    const platform::BitmapData& at(double alpha)
    {
        over.setAlpha(alpha);
        // At alpha 0 the upper image is hidden, which leaves the lower one alone as the result.
        over.setVisible(alpha > 0);
        return renderer.render(stage);
    }

    platform::Stage stage { 320, 180 };
    platform::Bitmap under;
    platform::Bitmap over;
    platform::Renderer renderer;
};

TEST(StadiumBackgrounds, ABlendIsTheImagePaintedAtThatAlpha)
{
    const auto from = zorvath_test_support::noiseImage(320, 180, 1);
    const auto to = zorvath_test_support::noiseImage(320, 180, 2);
    PaintedFade painted(from, to);
    platform::BitmapData blended(320, 180);
    // The alphas reach close to both ends of the 8-bit range, as 0.004 * 255 is about 1 and 0.996
    // * 255 about 254. In the middle, 0.5 falls between two levels at 127.5 while 0.5019 comes
    // close to 128, so a blend that rounds differently from the renderer would show up.
    for (const double alpha : { 0.004, 0.1, 0.37, 0.5, 0.5019, 0.73, 0.996 }) {
        SCOPED_TRACE(alpha);
        blended.paintOver(from->pixels(), to->pixels(), alpha);
        EXPECT_EQ(zorvath_test_support::largestChannelDifference(blended, painted.at(alpha)), 0);
        EXPECT_TRUE(blended.isOpaque());
    }
}

// Blended ahead, a fade looks as the two images painted at its progress, within a level: each
// frame shows the blend for the progress the frame before foretold when it is within 1/255.
TEST(StadiumBackgrounds, AFadeBlendedAheadLooksAsTheImagesPaintedAtItsProgress)
{
    const auto from = zorvath_test_support::noiseImage(320, 180, 1);
    const auto to = zorvath_test_support::noiseImage(320, 180, 2);
    platform::Signal<double> ticks;
    platform::Stage stage(320, 180);
    StadiumBackgrounds backgrounds(ticks);
    backgrounds.blendAheadAlways();
    backgrounds.prepareImage("from", from);
    backgrounds.prepareImage("to", to);
    platform::DisplayObjectContainer display;
    display.addChild(backgrounds);
    stage.addChild(display);
    platform::Renderer renderer;
    PaintedFade painted(from, to);

    // Frames of uneven length, as a real clock gives them.
    const double frames[] = { 0.016, 0.017, 0.017, 0.016, 0.025, 0.008, 0.017 };
    for (const bool cancelled : { false, true }) {
        SCOPED_TRACE(cancelled);
        backgrounds.selectImage("from", 0);
        backgrounds.selectImage("to", 1);
        const int blendedBefore = backgrounds.blendedFrames();
        double progress = 0;
        int count = 0;
        // The cancelled run must stop before the half, since a later selection would finish the
        // fade instead of dropping it. The longest frame is 0.025, so progress is at most 0.425
        // when the loop ends.
        while (backgrounds.playing() && !(cancelled && progress > 0.4)) {
            const double seconds = frames[count++ % std::size(frames)];
            ticks.dispatch(seconds);
            progress += seconds;
            if (!backgrounds.playing())
                break;
            EXPECT_LE(zorvath_test_support::largestChannelDifference(renderer.render(stage), painted.at(progress)), 1);
            // Lets the blend for the next frame finish before the next tick, so the count checked
            // at the end does not hang on the speed of the machine.
            backgrounds.waitForBlend();
        }
        if (cancelled) {
            backgrounds.selectImage("from", 1);
            EXPECT_EQ(backgrounds.shownImage(), "from");
            EXPECT_EQ(zorvath_test_support::differingPixels(renderer.render(stage), *from), 0);
            // Compares the pointers and not the pixels: after a fade the layer must hold the
            // prepared image itself again, not a blended copy.
            EXPECT_EQ(backgrounds.bitmapData(), from);
        } else {
            EXPECT_EQ(backgrounds.shownImage(), "to");
            EXPECT_EQ(zorvath_test_support::differingPixels(renderer.render(stage), *to), 0);
            EXPECT_EQ(backgrounds.bitmapData(), to);
            // Not every blend made ahead can be used. If a frame is expected to last as long as
            // the one before, the steps to 0.025, to 0.008 and back to 0.017 miss by more than
            // 1/255, about 0.004. That leaves four hits in each round of seven, just over half.
            EXPECT_GE(backgrounds.blendedFrames() - blendedBefore, count / 2);
        }
    }
}

} // namespace
