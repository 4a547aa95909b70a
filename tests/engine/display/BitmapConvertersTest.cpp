/*
 * Renders drawn shapes and clips into bitmaps and checks sizes, offsets, pixels and start times.
 * For a clip, a converter poses and renders the frames, folds a frame into the entry before it
 * when both look the same, and turns frame numbers and labels into seconds. It can be stepped
 * frame by frame, split into parts that one of them adopts, or told to pack frames as it goes.
 * Squares of plain colour show which picture an entry holds, and comparing image pointers shows
 * which entries share one.
 */
#include "engine/display/BitmapConverters.h"
#include "engine/display/ClipConverter.h"
#include "engine/display/DrawWithQuality.h"
#include "engine/display/FramePacking.h"

#include "platform/Error.h"
#include "platform/Shape.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <vector>

using namespace engine;
using platform::BitmapData;
using platform::Shape;
using platform::TimelineClip;

namespace {

// A clip whose frame n shows picture pictures[n - 1] (a square of that colour) moved right by
// shifts[n - 1] art units.
class PictureClip : public TimelineClip {
public:
    // The base class is built before the members, so the size is read before the pictures are
    // moved away. Shifts must be empty or have one entry for each picture.
    PictureClip(std::vector<std::uint32_t> pictures, std::vector<double> shifts = {},
        std::vector<platform::FrameLabel> labels = {})
        : TimelineClip(static_cast<int>(pictures.size()), std::move(labels))
        , pictures_(std::move(pictures))
        , shifts_(std::move(shifts))
    {
        addChild(square_);
    }

protected:
    void poseFrame(int frame) override
    {
        // Frames count from 1 and the lists from 0. The old square is cleared first, so each frame
        // holds one picture only.
        square_.graphics().clear().fillRect(0, 0, 4, 4, pictures_[frame - 1]);
        square_.setX(shifts_.empty() ? 0 : shifts_[frame - 1]);
    }

private:
    std::vector<std::uint32_t> pictures_;
    std::vector<double> shifts_;
    Shape square_;
};

std::vector<double> times(const BitmapFrames& frames)
{
    std::vector<double> result;
    for (const auto& frame : frames.frames)
        result.push_back(frame.time);
    return result;
}

// The image the frame shows, whole or packed into pieces.
const void* imageOf(const BitmapFrame& frame)
{
    // The address serves as identity only and is not read through. Two images with equal pixels
    // count as different unless they are the same object.
    return frame.tiles ? static_cast<const void*>(frame.tiles.get()) : frame.bitmapData.get();
}

std::size_t distinctImages(const BitmapFrames& frames)
{
    std::set<const void*> images;
    for (const auto& frame : frames.frames)
        images.insert(imageOf(frame));
    return images.size();
}

} // namespace

TEST(ConvertDisplayObjectToBitmap, SizesAndOffsetsFollowTheScaledBounds)
{
    struct Case {
        platform::Rect bounds;
        double scale;
        int width, height;
        double offsetX, offsetY;
    };
    // Each side is one pixel longer than the scaled bounds: 100 * 1.5 = 150 gives 151, and 20.5 *
    // 2 = 41 gives 42. The offset is the scaled top-left corner, unrounded, as -20.4 shows.
    const Case cases[] = {
        { { -50, -50, 100, 50 }, 1.5, 151, 76, -75, -75 },
        { { -10.2, 0, 20.5, 3 }, 2, 42, 7, -20.4, 0 },
    };
    for (const auto& c : cases) {
        Shape art;
        art.graphics().fillRect(c.bounds.x, c.bounds.y, c.bounds.width, c.bounds.height, 0xFF0000);
        const BitmapFrame frame = convertDisplayObjectToBitmap(art, c.scale, c.scale);
        EXPECT_EQ(frame.time, 0);
        EXPECT_EQ(frame.bitmapData->width(), c.width);
        EXPECT_EQ(frame.bitmapData->height(), c.height);
        EXPECT_DOUBLE_EQ(frame.offsetX, c.offsetX);
        EXPECT_DOUBLE_EQ(frame.offsetY, c.offsetY);
        EXPECT_FALSE(frame.events.has_value());
        // The bounds' top-left corner lands on pixel (0, 0).
        EXPECT_EQ(frame.bitmapData->getPixel32(1, 1), 0xFFFF0000u);
    }
}

TEST(ConvertDisplayObjectToBitmap, EmptyArtGivesOneTransparentPixel)
{
    Shape art;
    const BitmapFrame frame = convertDisplayObjectToBitmap(art);
    // Bounds of size 0 still give a valid image, in line with the extra pixel on each side.
    EXPECT_EQ(frame.bitmapData->width(), 1);
    EXPECT_EQ(frame.bitmapData->height(), 1);
    EXPECT_EQ(frame.bitmapData->getPixel32(0, 0), 0u);
}

TEST(ConvertDisplayObjectToBitmap, ChildTintShowsButTheArtsOwnTransformDoesNot)
{
    platform::DisplayObjectContainer art;
    Shape child;
    child.graphics().fillRect(0, 0, 4, 4, 0xFFFFFF);
    child.setColorTransform(platform::ColorTransform::solid(0x0000FF));
    art.addChild(child);
    // If the art's own scale and tint counted, the image would be 13 wide and red. It is 4 + 1 = 5
    // wide, at offset 0, and has the child's blue.
    art.setX(100);
    art.setScaleX(3);
    art.setColorTransform(platform::ColorTransform::solid(0xFF0000));

    const BitmapFrame frame = convertDisplayObjectToBitmap(art);
    EXPECT_EQ(frame.bitmapData->width(), 5);
    EXPECT_EQ(frame.offsetX, 0);
    EXPECT_EQ(frame.bitmapData->getPixel32(2, 2), 0xFF0000FFu);
}

TEST(ConvertDisplayObjectToBitmap, MirroredScaleStillFillsTheImage)
{
    Shape art;
    art.graphics().fillRect(0, 0, 10, 4, 0xFF0000);
    art.graphics().fillRect(0, 0, 2, 4, 0x00FF00);
    // A scale of -1 maps 0..10 to -10..0, so the offset is -10 and the green strip at 0..2 lands
    // on columns 8 and 9.
    const BitmapFrame frame = convertDisplayObjectToBitmap(art, -1, 1);
    EXPECT_EQ(frame.bitmapData->width(), 11);
    EXPECT_EQ(frame.offsetX, -10);
    // The art's left edge is on the image's right.
    EXPECT_EQ(frame.bitmapData->getPixel32(9, 2), 0xFF00FF00u);
    EXPECT_EQ(frame.bitmapData->getPixel32(0, 2), 0xFFFF0000u);
}

TEST(ConvertDisplayObjectToBitmap, ChildScaledToNothingLeavesTheRestDrawn)
{
    platform::DisplayObjectContainer art;
    Shape flat;
    flat.graphics().fillRect(0, 0, 8, 4, 0x0000FF);
    // A height scale of 0 gives a matrix that cannot be inverted. Drawing must pass over this
    // child and go on to the next one.
    flat.setScaleY(0);
    Shape top;
    top.graphics().fillRect(0, 0, 4, 4, 0xFF0000);
    art.addChild(flat);
    art.addChild(top);
    const BitmapFrame frame = convertDisplayObjectToBitmap(art);
    EXPECT_EQ(frame.bitmapData->getPixel32(2, 2), 0xFFFF0000u);
}

TEST(ConvertDisplayObjectToBitmap, UnrenderableScaleIsAnError)
{
    Shape art;
    art.graphics().fillRect(0, 0, 10, 10, 0xFF0000);
    // NaN and infinity give no usable size, and 10 * 1e12 is far beyond any image, so each must
    // throw before pixels are allocated.
    const double scales[] = { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e12 };
    for (const double scale : scales)
        EXPECT_THROW((void)convertDisplayObjectToBitmap(art, scale, 1), platform::Error) << scale;
}

TEST(ConvertClipToBitmaps, OneFrameClipGivesOneEntry)
{
    PictureClip clip({ 0xFF0000 });
    const BitmapFrames frames = convertClipToBitmaps(clip, 30);
    ASSERT_EQ(frames.frames.size(), 1u);
    EXPECT_EQ(frames.frames[0].time, 0);
    EXPECT_FALSE(frames.labels.has_value());
}

TEST(ConvertClipToBitmaps, IdenticalFramesKeepTheFirstAndTheLast)
{
    PictureClip clip(std::vector<std::uint32_t>(6, 0xFF0000));
    const BitmapFrames frames = convertClipToBitmaps(clip, 30);
    ASSERT_EQ(frames.frames.size(), 2u);
    // Frames 2 to 5 fold into the first entry. The last frame keeps its own entry even when it
    // repeats, because its start time marks where a play ends.
    EXPECT_EQ(frames.frames[1].time, 5 / 30.0);
    EXPECT_EQ(distinctImages(frames), 2u);
    EXPECT_EQ(clip.currentFrame(), 6);
}

TEST(ConvertClipToBitmaps, RepeatedFramesMergeIntoTheEarlierEntry)
{
    PictureClip clip({ 1, 2, 3, 3, 3, 3, 7, 8, 9, 10 });
    const BitmapFrames frames = convertClipToBitmaps(clip, 30);
    // Frames 4 to 6 repeat frame 3, so the starts 3 / 30 to 5 / 30 are left out and frame 7
    // follows at 6 / 30.
    const std::vector<double> expected { 0, 1 / 30.0, 2 / 30.0, 6 / 30.0, 7 / 30.0, 8 / 30.0, 9 / 30.0 };
    EXPECT_EQ(times(frames), expected);
    EXPECT_EQ(distinctImages(frames), 7u);
}

TEST(ConvertClipToBitmaps, OnlyThePreviousEntryIsCompared)
{
    // Frame 3 looks like frame 1 but differs from frame 2, the entry before it, so it gets an
    // image of its own: four images for three colours.
    PictureClip clip({ 0xFF0000, 0x00FF00, 0xFF0000, 0x0000FF });
    const BitmapFrames frames = convertClipToBitmaps(clip, 24);
    EXPECT_EQ(frames.frames.size(), 4u);
    EXPECT_EQ(distinctImages(frames), 4u);
}

TEST(ConvertClipToBitmaps, MovedButIdenticalFrameSharesTheImage)
{
    // Frame 2 shows the same pixels 3 units further right. It needs an entry for its offset, but
    // no second image.
    PictureClip clip({ 0xFF0000, 0xFF0000, 0x00FF00 }, { 0, 3, 3 });
    const BitmapFrames frames = convertClipToBitmaps(clip, 30);
    ASSERT_EQ(frames.frames.size(), 3u);
    EXPECT_EQ(frames.frames[1].bitmapData, frames.frames[0].bitmapData);
    EXPECT_EQ(frames.frames[0].offsetX, 0);
    EXPECT_EQ(frames.frames[1].offsetX, 3);
}

TEST(ConvertClipToBitmaps, LabelsBecomeStartTimes)
{
    PictureClip clip(std::vector<std::uint32_t>(20, 0xFF0000), {}, { { "start", 1 }, { "hit", 13 } });
    const BitmapFrames frames = convertClipToBitmaps(clip, 24);
    ASSERT_TRUE(frames.labels.has_value());
    // Frame 13 starts at (13 - 1) / 24 = 0.5. Its picture was folded into the first entry, yet the
    // label keeps the frame's own time.
    EXPECT_EQ(frames.labels->at("hit"), 0.5);
    EXPECT_EQ(frames.labels->at("start"), 0);
}

// A clip that counts the frames it was posed for, in the order they came.
class CountingClip : public PictureClip {
public:
    using PictureClip::PictureClip;
    std::vector<int> posed;

protected:
    void poseFrame(int frame) override
    {
        posed.push_back(frame);
        PictureClip::poseFrame(frame);
    }
};

TEST(ClipConverter, RendersEveryFrameOnceSpreadOverTheClipAndTheLastOneLast)
{
    for (int total : { 1, 2, 3, 9, 36 }) {
        CountingClip clip(std::vector<std::uint32_t>(static_cast<std::size_t>(total), 0xFF0000));
        ClipConverter converter(clip, clip, 30);
        // Poses made before this point are dropped, so the list holds only those made by
        // rendering.
        clip.posed.clear();
        while (!converter.done())
            converter.convertNext();
        const std::vector<int>& order = clip.posed;
        ASSERT_EQ(order.size(), static_cast<std::size_t>(total)) << total;
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), static_cast<std::size_t>(total)) << total;
        EXPECT_EQ(order.front(), 1);
        // With 9 frames the second one rendered is 1 + 8 / 2 = 5, the third lies before it and the
        // fourth after it. Shorter clips have too few frames to be held to this.
        if (total >= 9) {
            // The first few frames rendered reach both halves of the clip.
            EXPECT_EQ(order[1], 1 + (total - 1) / 2);
            EXPECT_LT(order[2], order[1]);
            EXPECT_GT(order[3], order[1]);
        }
        // The last frame is rendered last, so the clip is left standing on it, as after rendering
        // in order.
        EXPECT_EQ(clip.currentFrame(), total) << total;
    }
}

TEST(ClipConverter, RunsOfEqualFramesAreFoldedAsWhenRenderedInOrder)
{
    constexpr std::uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF;
    // Frames 2-3 repeat frame 1; 5 moves frame 4's picture; 7 is new; 8 repeats it; 9 is the last.
    // Packed as rendered, equal frames are told by their shared images instead.
    for (const bool packEachFrame : { false, true }) {
        FramePacking packing;
        PictureClip clip({ R, R, R, G, G, R, B, B, B }, { 0, 0, 0, 0, 2, 2, 2, 2, 2 });
        ClipConverter converter(clip, clip, 10, 1, 1, 0, 1, packEachFrame ? &packing : nullptr);
        // Two steps cover only part of the nine frames; take() has to render the rest before it
        // folds.
        converter.convertNext();
        converter.convertNext();
        const BitmapFrames frames = converter.take();
        // The entries kept are frames 1, 4, 5, 6, 7 and 9, and frame n starts at (n - 1) / 10.
        EXPECT_EQ(times(frames), (std::vector<double> { 0, 0.3, 0.4, 0.5, 0.6, 0.8 })) << packEachFrame;
        ASSERT_EQ(frames.frames.size(), 6u);
        EXPECT_EQ(imageOf(frames.frames[2]), imageOf(frames.frames[1]));
        EXPECT_EQ(frames.frames[2].offsetX, 2);
        // The last frame keeps an entry of its own; packed, it shares frame 7's image, as frame
        // 6 shares frame 1's: one image for each picture.
        EXPECT_EQ(imageOf(frames.frames[5]) == imageOf(frames.frames[4]), packEachFrame);
        // Unpacked, frames 1, 4, 6, 7 and 9 have images of their own and frame 5 borrows from
        // frame 4.
        EXPECT_EQ(distinctImages(frames), packEachFrame ? 3u : 5u);
        EXPECT_EQ(frames.packed, packEachFrame);
    }
}

TEST(ClipConverter, PartsRenderedFromCopiesOfTheArtMakeTheWholeClip)
{
    constexpr std::uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF;
    const std::vector<std::uint32_t> pictures { R, R, G, G, B, R, R, B, G, G, R };
    const std::vector<double> shifts { 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3 };
    const std::vector<platform::FrameLabel> labels { { "hit", 5 } };
    PictureClip whole(pictures, shifts, labels);
    // The same art rendered by one converter is the yardstick for the parts.
    const BitmapFrames expected = convertClipToBitmaps(whole, 12, 2, 2);

    constexpr int PARTS = 3;
    std::vector<std::unique_ptr<PictureClip>> copies;
    std::vector<std::unique_ptr<ClipConverter>> parts;
    for (int part = 0; part < PARTS; ++part) {
        // Rendering poses the clip, so each part needs a copy of the art to itself. The copies are
        // built from the same pictures, shifts and labels, since parts fit together only if their
        // clips agree.
        copies.push_back(std::make_unique<PictureClip>(pictures, shifts, labels));
        parts.push_back(std::make_unique<ClipConverter>(*copies.back(), *copies.back(), 12, 2, 2, part, PARTS));
    }
    // Each part renders its own frames only; the first part adopts the others'.
    for (std::size_t part = 1; part < parts.size(); ++part) {
        while (!parts[part]->done())
            parts[part]->convertNext();
        parts[0]->adopt(*parts[part]);
    }
    // The first part was never stepped, so take() also renders its own frames here.
    const BitmapFrames frames = parts[0]->take();

    EXPECT_EQ(times(frames), times(expected));
    ASSERT_EQ(frames.frames.size(), expected.frames.size());
    for (std::size_t i = 0; i < frames.frames.size(); ++i) {
        // Both sides were rendered separately, so pixels are compared and not pointers.
        EXPECT_TRUE(frames.frames[i].bitmapData->equals(*expected.frames[i].bitmapData)) << i;
        EXPECT_EQ(frames.frames[i].offsetX, expected.frames[i].offsetX) << i;
    }
    // The sharing must match too, even where neighbouring frames came from different parts.
    EXPECT_EQ(distinctImages(frames), distinctImages(expected));
    EXPECT_EQ(frames.labels, expected.labels);
}

TEST(ClipConverter, AMissingOrMismatchedPartIsAnError)
{
    PictureClip first({ 0xFF0000, 0x00FF00, 0x0000FF, 0xFF0000 });
    ClipConverter missing(first, first, 30, 1, 1, 0, 2);
    // Part 0 of 2 has adopted no other part, so the clip is incomplete and take() must refuse.
    EXPECT_THROW((void)missing.take(), platform::Error);

    PictureClip shorter({ 0xFF0000, 0x00FF00 });
    ClipConverter other(shorter, shorter, 30, 1, 1, 1, 2);
    PictureClip second({ 0xFF0000, 0x00FF00, 0x0000FF, 0xFF0000 });
    ClipConverter part(second, second, 30, 1, 1, 0, 2);
    // A two-frame clip cannot fill the gaps of a four-frame one.
    EXPECT_THROW(part.adopt(other), platform::Error);
    // Parts count from 0, so with two parts the index 2 is out of range.
    EXPECT_THROW(ClipConverter(second, second, 30, 1, 1, 2, 2), platform::Error);

    PictureClip third({ 0xFF0000, 0x00FF00, 0x0000FF, 0xFF0000 });
    FramePacking packing;
    ClipConverter packed(third, third, 30, 1, 1, 1, 2, &packing);
    // One part packs its frames and the other does not, so they cannot be joined.
    EXPECT_THROW(part.adopt(packed), platform::Error);
}

TEST(ConvertDeepClipToBitmaps, StepsTheInnerClipAndRendersTheContainer)
{
    platform::DisplayObjectContainer container;
    Shape frameArt;
    frameArt.graphics().fillRect(-10, 0, 2, 2, 0x000000);
    PictureClip inner({ 0xFF0000, 0x00FF00 }, {}, { { "green", 2 } });
    container.addChild(frameArt);
    container.addChild(inner);

    // The container's left edge at -10, scaled by 2, gives the offset -20. The inner square at
    // 0..4 then covers columns 20 to 27, which is why column 24 is green in the second frame.
    const BitmapFrames frames = convertDeepClipToBitmaps(container, inner, 30, 2, 2);
    ASSERT_EQ(frames.frames.size(), 2u);
    EXPECT_EQ(frames.frames[1].offsetX, -20);
    EXPECT_EQ(frames.frames[1].bitmapData->getPixel32(24, 2), 0xFF00FF00u);
    // The labels come from the inner clip, as the container has no frames to label.
    EXPECT_EQ(frames.labels->at("green"), 1 / 30.0);
    EXPECT_EQ(inner.currentFrame(), 2);
}

TEST(DrawWithQuality, DrawsOverTheImageAndLeavesTheStageQuality)
{
    platform::Stage stage(10, 10);
    // Medium differs from the quality passed to the draws, so a draw that changed the stage's
    // setting would show at the end.
    stage.setQuality(platform::RenderQuality::medium);
    BitmapData image(4, 1);
    Shape left;
    left.graphics().fillRect(0, 0, 2, 1, 0xFF0000);
    Shape right;
    right.graphics().fillRect(2, 0, 2, 1, 0x00FF00);
    drawWithQuality(image, left, {}, platform::RenderQuality::high);
    // The second draw must leave the first one's red pixels in place, so the image is not cleared
    // between draws.
    drawWithQuality(image, right, {}, platform::RenderQuality::high);
    EXPECT_EQ(image.getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(image.getPixel32(3, 0), 0xFF00FF00u);
    EXPECT_EQ(stage.quality(), platform::RenderQuality::medium);
}
