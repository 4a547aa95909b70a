/*
 * Converts clips from the art catalogue to bitmap frames, packs them, and checks that packing
 * changes how images are stored but not what is drawn. A packed frame holds its image in one of
 * three ways: as tiles, whole as bitmapData, or as compressed code. Frames are packed from copies
 * of a plain conversion, which stays unpacked as the reference. Sharing is tested by comparing
 * pointers, since equal images packed by one FramePacking in one form must end up as the same
 * object. The later tests check that this holds when a clip is split in parts or packed on several
 * threads.
 */
#include "engine/display/FramePacking.h"

#include "art/ArtCatalogue.h"
#include "engine/display/BitmapAnimation.h"
#include "engine/display/BitmapConverters.h"
#include "engine/display/ClipConverter.h"
#include "platform/Bitmap.h"
#include "platform/Renderer.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/TimelineClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

namespace {

using engine::BitmapFrames;
using engine::FramePacking;

std::unique_ptr<platform::TimelineClip> clipOf(const char* symbol)
{
    auto art = zorvath::art::ArtCatalogue::standard().create(symbol);
    auto* clip = dynamic_cast<platform::TimelineClip*>(art.get());
    EXPECT_NE(clip, nullptr) << symbol;
    // The art gives up ownership only after the cast, so the clip has one owner throughout: first
    // the art pointer, then the one returned.
    art.release();
    return std::unique_ptr<platform::TimelineClip>(clip);
}

// The stage as drawn with one object on it.
std::unique_ptr<platform::BitmapData> drawn(platform::Stage& stage, platform::DisplayObject& object)
{
    stage.addChild(object);
    platform::Renderer renderer;
    const platform::BitmapData& image = renderer.render(stage);
    // The rendered image is only a reference obtained from a local renderer, so its pixels are
    // copied out before the renderer goes. Taking the object off again leaves the stage empty for
    // the next drawing, so two results can be compared.
    auto copy = std::make_unique<platform::BitmapData>(image.width(), image.height());
    copy->draw(image, platform::Matrix {}, platform::RenderQuality::low);
    stage.removeChild(object);
    return copy;
}

TEST(FramePacking, APackedClipDrawsEveryFrameAsItsPlainConversion)
{
    struct Case {
        const char* symbol;
        double scale;
        FramePacking::Form form;
    };
    for (const Case& c : { Case { "Stumps", 0.7, FramePacking::Form::pieces },
             Case { "Praco", 0.7, FramePacking::Form::pieces }, Case { "Stumps", 0.7, FramePacking::Form::compressed },
             Case { "Cut0", 0.5, FramePacking::Form::compressed } }) {
        FramePacking packing;
        auto clip = clipOf(c.symbol);
        const BitmapFrames plain = engine::convertClipToBitmaps(*clip, 30, c.scale, c.scale);
        platform::Signal<double> tick;
        engine::BitmapAnimation player(tick, packing);
        // The two forms reach the player by different ways: for pieces it converts the clip itself
        // with the packing it was given, while compressed frames are packed here and handed over
        // ready made.
        if (c.form == FramePacking::Form::pieces) {
            player.prepareClip(*clip, 30, c.scale, c.scale);
        } else {
            BitmapFrames packed = plain;
            packing.pack(packed, c.form);
            player.prepareFrames(std::move(packed));
        }
        platform::Stage stage(220, 220);
        // Off whole pixels, so the packed image and the reference must also agree in how they are
        // placed between pixels.
        player.setX(110.4);
        player.setY(150.6);
        // Counts the drawings made from a tiled image. Without the check at the end, the test
        // would pass even if each frame were still shown as a whole bitmap.
        int tiled = 0;
        auto expectShown = [&](const engine::BitmapFrame& frame) {
            tiled += player.tiledImage() ? 1 : 0;
            platform::Bitmap reference(frame.bitmapData);
            reference.setImageOffset(frame.offsetX, frame.offsetY);
            reference.setX(player.x());
            reference.setY(player.y());
            EXPECT_TRUE(drawn(stage, player)->equals(*drawn(stage, reference))) << c.symbol << " at " << frame.time;
        };
        for (const engine::BitmapFrame& frame : plain.frames) {
            player.showTime(frame.time);
            expectShown(frame);
        }
        if (c.form == FramePacking::Form::compressed) {
            // Played, each next frame is decoded ahead on another thread while this one shows;
            // steps of 1.3 frames skip some.
            player.playFromStart();
            while (player.playing) {
                // Searched from the back, this finds the latest frame whose time has come, which
                // is the one the player should show. Counted in frames, the steps fall at 0, 1.3,
                // 2.6, 3.9 and 5.2, so the frame due at 4 is passed over and the one decoded ahead
                // is not always the one needed.
                const auto shown = std::find_if(plain.frames.rbegin(), plain.frames.rend(),
                    [&](const engine::BitmapFrame& frame) { return frame.time <= player.animationTime; });
                expectShown(*shown);
                tick.dispatch(1.3 / 30);
            }
        }
        EXPECT_GT(tiled, 0) << c.symbol;
    }
}

TEST(FramePacking, CompressedFramesTakeLessAndShareEqualImagesAsPiecesDo)
{
    auto clip = clipOf("Cut0");
    const BitmapFrames plain = engine::convertClipToBitmaps(*clip, 48, 0.5, 0.5);
    // Each form gets a packing of its own, so that liveBytes counts the images of that form alone.
    FramePacking inPieces;
    BitmapFrames pieces = plain;
    inPieces.pack(pieces);
    FramePacking compressing;
    BitmapFrames one = plain;
    BitmapFrames two = plain;
    compressing.pack(one, FramePacking::Form::compressed);
    const std::size_t bytes = compressing.liveBytes();
    compressing.pack(two, FramePacking::Form::compressed);
    // The second sequence adds no bytes, as each of its images is found among those of the first.
    EXPECT_EQ(compressing.liveBytes(), bytes);
    EXPECT_LT(bytes * 2, inPieces.liveBytes());
    ASSERT_EQ(one.frames.size(), two.frames.size());
    for (std::size_t i = 0; i < one.frames.size(); ++i) {
        // A compressed frame keeps its code alone; a bitmap or tiles left beside it would hold on
        // to the memory the form is meant to save.
        ASSERT_NE(one.frames[i].compressed, nullptr) << i;
        EXPECT_EQ(one.frames[i].compressed, two.frames[i].compressed) << i;
        EXPECT_EQ(one.frames[i].bitmapData, nullptr) << i;
        EXPECT_EQ(one.frames[i].tiles, nullptr) << i;
    }

    // An opaque image, kept whole as pieces go, is compressed whole.
    auto opaque = std::make_shared<platform::BitmapData>(64, 48, 0xFF336699);
    // A second colour makes the decoded image show that positions are kept too, not just one flat
    // colour.
    opaque->fillRect(platform::Rect { 10, 10, 20, 5 }, 0xFFCC2211);
    BitmapFrames solid({ engine::BitmapFrame(0, opaque, 0, 0) });
    compressing.pack(solid, FramePacking::Form::compressed);
    ASSERT_NE(solid.frames[0].compressed, nullptr);
    EXPECT_EQ(solid.frames[0].bitmapData, nullptr);
    const auto decoded = solid.frames[0].compressed->tiles();
    ASSERT_EQ(decoded->pieces.size(), 1u);
    EXPECT_TRUE(decoded->pieces[0].image->equals(*opaque));
}

// Frames are shared only in the form they were asked for: a frame asked for as pieces (shown
// often) is never handed a compressed twin, nor a compressed one (to save memory) pieces.
TEST(FramePacking, EqualFramesAreSharedOnlyInTheFormAskedFor)
{
    auto clip = clipOf("Stumps");
    const BitmapFrames plain = engine::convertClipToBitmaps(*clip, 30, 0.5, 0.5);
    // Both orders are tried, because the form packed first is the one a later request could
    // wrongly be given.
    for (const bool piecesFirst : { true, false }) {
        FramePacking packing;
        BitmapFrames pieces = plain;
        BitmapFrames compressed = plain;
        if (piecesFirst)
            packing.pack(pieces);
        packing.pack(compressed, FramePacking::Form::compressed);
        if (!piecesFirst)
            packing.pack(pieces);
        // Fresh copies of the plain frames, packed when both forms are already known to the
        // packing, so each has an equal twin of the wrong form to avoid.
        BitmapFrames morePieces = plain;
        BitmapFrames moreCompressed = plain;
        packing.pack(morePieces);
        packing.pack(moreCompressed, FramePacking::Form::compressed);
        for (std::size_t i = 0; i < plain.frames.size(); ++i) {
            EXPECT_EQ(pieces.frames[i].compressed, nullptr) << piecesFirst << " " << i;
            EXPECT_NE(compressed.frames[i].compressed, nullptr) << piecesFirst << " " << i;
            // In one form, equal frames are still shared.
            EXPECT_EQ(morePieces.frames[i].tiles, pieces.frames[i].tiles) << piecesFirst << " " << i;
            EXPECT_EQ(morePieces.frames[i].bitmapData, pieces.frames[i].bitmapData) << piecesFirst << " " << i;
            EXPECT_EQ(moreCompressed.frames[i].compressed, compressed.frames[i].compressed) << piecesFirst << " " << i;
        }
    }
}

TEST(FramePacking, EqualImagesAreKeptOnceAndOpaqueOnesStayWhole)
{
    FramePacking packing;
    // Two clips made separately give separate images with equal pixels, so sharing them takes a
    // comparison of content, not of pointers.
    auto first = clipOf("Stumps");
    auto second = clipOf("Stumps");
    BitmapFrames one = engine::convertClipToBitmaps(*first, 30, 0.5, 0.5);
    BitmapFrames two = engine::convertClipToBitmaps(*second, 30, 0.5, 0.5);
    packing.pack(one);
    const std::size_t bytes = packing.liveBytes();
    packing.pack(two);
    EXPECT_EQ(packing.liveBytes(), bytes);
    ASSERT_EQ(one.frames.size(), two.frames.size());
    for (std::size_t i = 0; i < one.frames.size(); ++i) {
        // Both pointers are compared, as a frame may be held as tiles or whole; the one not in use
        // is null on both sides.
        EXPECT_EQ(one.frames[i].tiles, two.frames[i].tiles);
        EXPECT_EQ(one.frames[i].bitmapData, two.frames[i].bitmapData);
    }

    auto opaque = std::make_shared<platform::BitmapData>(64, 64, 0xFF336699);
    BitmapFrames solid({ engine::BitmapFrame(0, opaque, 0, 0) });
    packing.pack(solid);
    // The very same object, not a copy: an opaque image passes through packing untouched.
    EXPECT_EQ(solid.frames[0].bitmapData, opaque);
    EXPECT_EQ(solid.frames[0].tiles, nullptr);
}

TEST(FramePacking, EachPackingSharesOnlyWhatItPackedAndItsFramesOutliveIt)
{
    auto clip = clipOf("Stumps");
    const BitmapFrames plain = engine::convertClipToBitmaps(*clip, 30, 0.5, 0.5);
    BitmapFrames one = plain;
    BitmapFrames two = plain;
    {
        FramePacking first;
        FramePacking second;
        first.pack(one);
        second.pack(two);
        EXPECT_EQ(first.liveBytes(), second.liveBytes());
    }
    std::size_t tiled = 0;
    for (std::size_t i = 0; i < one.frames.size(); ++i) {
        // Frames kept whole are left out: both sequences were copied from the same plain frames,
        // so they may rightly point to the same bitmap.
        if (one.frames[i].tiles) {
            ++tiled;
            EXPECT_NE(one.frames[i].tiles, two.frames[i].tiles) << i;
        }
    }
    EXPECT_GT(tiled, 0u);
    // Gone, the packings leave every packed image whole and drawable.
    for (std::size_t i = 0; i < plain.frames.size(); ++i) {
        const platform::BitmapData& image = *plain.frames[i].bitmapData;
        const auto& tiles = one.frames[i].tiles;
        // Every third pixel both ways is read, about one in nine, and compared with the plain
        // image.
        for (int y = 0; y < image.height(); y += 3) {
            for (int x = 0; x < image.width(); x += 3) {
                const std::uint32_t packed
                    = tiles ? tiles->getPixel32(x, y) : one.frames[i].bitmapData->getPixel32(x, y);
                ASSERT_EQ(packed, image.getPixel32(x, y)) << i << " at " << x << ", " << y;
            }
        }
    }
}

TEST(FramePacking, AClipPackedFrameByFrameIsTheClipPackedWhole)
{
    FramePacking packing;
    for (const char* symbol : { "Stumps", "Praco" }) {
        auto clip = clipOf(symbol);
        BitmapFrames whole = engine::convertClipToBitmaps(*clip, 30, 0.7, 0.7);
        // Packed first and by the same packing, so the converters below must find these images
        // again instead of keeping new ones.
        packing.pack(whole);
        for (const int parts : { 1, 3 }) {
            // Split as the render threads split it: each part from a copy of the art, adopted.
            std::vector<std::unique_ptr<platform::TimelineClip>> copies;
            // Each converter is given references to its own copy of the art. The copies are held
            // by pointer, so they stay in place while the vector grows, and are declared first, so
            // they outlive the converters.
            std::vector<std::unique_ptr<engine::ClipConverter>> converters;
            for (int part = 0; part < parts; ++part) {
                copies.push_back(clipOf(symbol));
                converters.push_back(std::make_unique<engine::ClipConverter>(
                    *copies.back(), *copies.back(), 30, 0.7, 0.7, part, parts, &packing));
            }
            // Each part after the first is converted to its end before the front converter adopts
            // it. With one part this loop does nothing.
            for (int part = 1; part < parts; ++part) {
                while (!converters[static_cast<std::size_t>(part)]->done())
                    converters[static_cast<std::size_t>(part)]->convertNext();
                converters.front()->adopt(*converters[static_cast<std::size_t>(part)]);
            }
            // The front converter is never stepped here, yet its result must have all the frames,
            // so take() also has to convert what is left of its own part.
            const BitmapFrames packed = converters.front()->take();
            EXPECT_TRUE(packed.packed);
            EXPECT_EQ(packed.labels, whole.labels) << symbol;
            ASSERT_EQ(packed.frames.size(), whole.frames.size()) << symbol << " in " << parts;
            for (std::size_t i = 0; i < whole.frames.size(); ++i) {
                // The very images of the clip packed whole: equal pixels, shared.
                EXPECT_EQ(packed.frames[i].time, whole.frames[i].time) << symbol << " " << i;
                EXPECT_EQ(packed.frames[i].offsetX, whole.frames[i].offsetX) << symbol << " " << i;
                EXPECT_EQ(packed.frames[i].offsetY, whole.frames[i].offsetY) << symbol << " " << i;
                EXPECT_EQ(packed.frames[i].tiles, whole.frames[i].tiles) << symbol << " " << i;
                EXPECT_EQ(packed.frames[i].bitmapData, whole.frames[i].bitmapData) << symbol << " " << i;
            }
        }
    }
}

TEST(FramePacking, EqualSequencesPackedOnSeveralThreadsAtOnceAreStillKeptOnce)
{
    FramePacking packing;
    auto clip = clipOf("Stumps");
    const BitmapFrames plain = engine::convertClipToBitmaps(*clip, 30, 0.5, 0.5);
    // The vector gets its full size at once, so the references held by the threads stay valid.
    // Each thread changes only its own copy; what they share is the packing.
    std::vector<BitmapFrames> copies(4, plain);
    std::vector<std::thread> threads;
    for (BitmapFrames& copy : copies)
        threads.emplace_back([&copy, &packing] { packing.pack(copy); });
    // No result is read before every thread has ended, since pack() writes into the copies.
    for (std::thread& thread : threads)
        thread.join();
    for (const BitmapFrames& copy : copies) {
        ASSERT_EQ(copy.frames.size(), copies.front().frames.size());
        for (std::size_t i = 0; i < copy.frames.size(); ++i) {
            // Two threads may look for the same image at the same moment. If both missed it and
            // each kept its own, the pixels would still be equal but these pointers would differ.
            EXPECT_EQ(copy.frames[i].tiles, copies.front().frames[i].tiles) << i;
            EXPECT_EQ(copy.frames[i].bitmapData, copies.front().frames[i].bitmapData) << i;
        }
    }
}

} // namespace
