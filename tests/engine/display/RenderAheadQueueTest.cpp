/*
 * Checks that art rendered ahead of the build step that needs it comes out the same as art
 * rendered and packed directly. A test queues clips through a factory, or stills with a render
 * function, and gives schedule the keys that each step will take. It then goes through the steps
 * in the order beginStep, take, renderAhead. With a thread count of 0 the rendering happens on the
 * calling thread, with more it happens on the queue's own threads. Expected frames go through the
 * same FramePacking as the queue's, so equal images can be compared by identity instead of by
 * pixels.
 */
#include "engine/display/RenderAheadQueue.h"

#include "engine/display/BitmapConverters.h"
#include "engine/display/FramePacking.h"

#include "platform/DisplayObjectContainer.h"
#include "platform/Error.h"
#include "platform/Shape.h"
#include "platform/TextField.h"
#include "platform/TimelineClip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using engine::BitmapFrames;
using engine::RenderAheadQueue;

namespace {

// Frame n shows a disc moved n art units right; every third frame repeats the one before, and
// the first and last frames are labelled.
class MovingDisc : public platform::TimelineClip {
public:
    explicit MovingDisc(int frames)
        : TimelineClip(frames, { { "start", 1 }, { "end", frames } })
    {
        addChild(disc_);
    }

protected:
    void poseFrame(int frame) override
    {
        // Frame 3 is posed at 2 and frame 6 at 5, so each looks exactly like the frame before it
        // and the conversion can merge the two.
        const int place = frame % 3 == 0 ? frame - 1 : frame;
        // The drawing is cleared first because the same shape is reused for every pose; otherwise
        // discs would pile up in it.
        disc_.graphics().clear().fill(platform::Path().circle(0, 0, 6), platform::Paint::solid(0xC03020));
        disc_.setX(place);
    }

private:
    platform::Shape disc_;
};

constexpr double RATE = 24;
constexpr double SCALE = 2.5;
// Frames 3, 6, 9, 12, 15, 18 and 21 repeat their predecessor, so 23 - 7 = 16 distinct frames
// remain, the count the tests below expect from a taken disc. The last frame, 23, is not a
// multiple of 3, so the "end" label sits on a pose of its own.
constexpr int FRAMES = 23;

// Passed to queueClip as the factory: each call makes a fresh clip, so several keys can use it
// without sharing a display object.
std::unique_ptr<platform::DisplayObject> disc()
{
    return std::make_unique<MovingDisc>(FRAMES);
}

// A still of a square that `render` renders, or nothing when it throws.
std::unique_ptr<platform::DisplayObject> square(bool withText = false)
{
    auto container = std::make_unique<platform::DisplayObjectContainer>();
    auto& shape = container->make<platform::Shape>();
    shape.graphics().fillRect(0, 0, 8, 8, 0x3060A0);
    container->addChild(shape);
    // The caption's box reaches beyond the 8 by 8 square, and its glyphs bring fonts into the
    // rendering, which the plain square does without.
    if (withText) {
        auto& caption = container->make<platform::TextField>();
        caption.setWidth(40);
        caption.setHeight(20);
        caption.setText("SIX");
        container->addChild(caption);
    }
    return container;
}

// Renders a still as a single frame and leaves the packing to others: the tests either call pack
// on the result or expect the queue to have done it by the time of take.
BitmapFrames renderWhole(const platform::DisplayObject& art)
{
    return BitmapFrames({ engine::convertDisplayObjectToBitmap(art, SCALE, SCALE) });
}

// Runs a build of `steps` steps as the display runs it, one a frame: `run(step)` is the step.
template <typename Run> void runSteps(RenderAheadQueue& queue, std::size_t steps, const Run& run)
{
    // The order matters: beginStep opens the step whose keys may be taken, and renderAhead comes
    // last so that it works towards later steps.
    for (std::size_t step = 0; step < steps; ++step) {
        queue.beginStep(step, std::chrono::steady_clock::now());
        run(step);
        queue.renderAhead();
    }
}

// Compares clips and a still taken from the queue with the same art converted directly, for no
// threads, one thread and several.
TEST(RenderAheadQueue, WhatEachStepTakesIsTheArtRenderedAndPackedWhereverItWasRendered)
{
    for (const int threads : { 0, 1, 4 }) {
        engine::FramePacking packing;
        // Alive while the queue renders, so every equal image packed after it is its very image.
        auto art = disc();
        // The cast is to a reference, so a factory that stopped making clips would throw here
        // instead of passing on a null pointer.
        BitmapFrames expected
            = engine::convertClipToBitmaps(dynamic_cast<platform::TimelineClip&>(*art), RATE, SCALE, SCALE);
        packing.pack(expected);

        RenderAheadQueue queue(packing, threads);
        for (const char* key : { "first", "second", "third" })
            queue.queueClip(key, disc, RATE, SCALE, SCALE);
        queue.queueStill("still", square(), renderWhole);
        // The steps ask for "second" before "first", against the queueing order, and steps 0 and 2
        // take nothing, so delivery has to follow the schedule and not the order of queueing.
        queue.schedule({ {}, { "second" }, {}, { "first", "still" }, { "third" } });

        std::vector<BitmapFrames> taken;
        runSteps(queue, 5, [&](std::size_t step) {
            if (step == 1)
                taken.push_back(queue.take("second"));
            if (step == 3) {
                taken.push_back(queue.take("first"));
                const BitmapFrames still = queue.take("still");
                // A failed ASSERT inside this lambda returns from the lambda alone; the remaining
                // steps still run.
                ASSERT_EQ(still.frames.size(), 1u);
                EXPECT_TRUE(still.packed);
                const engine::BitmapFrame plain = engine::convertDisplayObjectToBitmap(*square(), SCALE, SCALE);
                ASSERT_TRUE(still.frames[0].bitmapData) << "an opaque square stays whole";
                EXPECT_TRUE(still.frames[0].bitmapData->equals(*plain.bitmapData));
            }
            if (step == 4)
                taken.push_back(queue.take("third"));
        });

        for (const BitmapFrames& frames : taken) {
            EXPECT_TRUE(frames.packed);
            EXPECT_EQ(frames.labels, expected.labels);
            ASSERT_EQ(frames.frames.size(), expected.frames.size()) << threads << " threads";
            for (std::size_t i = 0; i < frames.frames.size(); ++i) {
                const engine::BitmapFrame& a = frames.frames[i];
                const engine::BitmapFrame& b = expected.frames[i];
                EXPECT_EQ(a.time, b.time) << i;
                EXPECT_EQ(a.offsetX, b.offsetX) << i;
                EXPECT_EQ(a.offsetY, b.offsetY) << i;
                // Tiles and bitmaps are compared as pointers. They match because the expected
                // frames were packed first by the same packing and are still held.
                EXPECT_EQ(a.tiles, b.tiles) << threads << " threads, frame " << i;
                EXPECT_EQ(a.bitmapData, b.bitmapData) << threads << " threads, frame " << i;
            }
        }
    }
}

TEST(RenderAheadQueue, KeysOutOfTheirStepAreErrors)
{
    for (const int threads : { 0, 2 }) {
        engine::FramePacking packing;
        RenderAheadQueue queue(packing, threads);
        queue.queueClip("disc", disc, RATE, SCALE, SCALE);
        // The rejected schedule must leave the queue usable, since the next line schedules the
        // same queue again.
        EXPECT_THROW(queue.schedule({ { "unknown" } }), platform::Error);
        queue.schedule({ {}, { "disc" } });
        queue.beginStep(0, std::chrono::steady_clock::now());
        EXPECT_THROW((void)queue.take("disc"), platform::Error) << "taken a step early";
        queue.beginStep(1, std::chrono::steady_clock::now());
        // No renderAhead is called in this test, so with 0 threads take must still deliver art
        // that no earlier frame had the chance to render.
        EXPECT_EQ(queue.take("disc").frames.size(), 16u);
        EXPECT_THROW((void)queue.take("disc"), platform::Error) << "taken twice";
        // The factory here makes a plain container, and the error is expected from queueClip
        // itself, not from a later take.
        EXPECT_THROW(queue.queueClip(
                         "not a clip", [] { return square(); }, RATE, SCALE, SCALE),
            platform::Error);
    }
}

TEST(RenderAheadQueue, ARenderingThatFailsReachesTheBuild)
{
    // With threads the error waits for the step that takes the art; on one core it comes from
    // the frame that renders it, by that step at the latest.
    for (const int threads : { 0, 3 }) {
        engine::FramePacking packing;
        RenderAheadQueue queue(packing, threads);
        queue.queueStill("broken", square(),
            [](const platform::DisplayObject&) -> BitmapFrames { throw platform::Error("no paint left"); });
        queue.queueClip("disc", disc, RATE, SCALE, SCALE);
        queue.schedule({ {}, { "disc" }, { "broken" } });
        std::vector<std::string> errors;
        // Records where an error surfaced as well as its text, so the threaded case can insist
        // that it came from take.
        auto caught = [&errors](const char* where, const auto& call) {
            try {
                call();
            } catch (const platform::Error& error) {
                errors.push_back(std::string(where) + ": " + error.what());
            }
        };
        // Stops at the first error. With 0 threads that may be as early as renderAhead in step 0,
        // in which case the disc is not taken at all.
        for (std::size_t step = 0; step < 3 && errors.empty(); ++step) {
            queue.beginStep(step, std::chrono::steady_clock::now());
            if (step == 1) {
                EXPECT_EQ(queue.take("disc").frames.size(), 16u) << "the other art is not held up";
            }
            if (step == 2)
                caught("take", [&] { (void)queue.take("broken"); });
            // In step 2 this still runs after a failed take, so the single error expected below
            // also means that renderAhead does not report the same failure again.
            caught("ahead", [&] { queue.renderAhead(); });
        }
        ASSERT_EQ(errors.size(), 1u) << threads << " threads";
        if (threads > 0)
            EXPECT_EQ(errors[0], "take: no paint left");
        else
            EXPECT_NE(errors[0].find("no paint left"), std::string::npos);
    }
}

TEST(RenderAheadQueue, OnOneCoreWhatTheNextStepTakesIsRenderedInTheFrameBefore)
{
    engine::FramePacking packing;
    RenderAheadQueue queue(packing, 0);
    // A plain int is enough, because with 0 threads the counting function runs on the test's own
    // thread.
    int renderings = 0;
    auto counted = [&renderings](const platform::DisplayObject& art) {
        ++renderings;
        return renderWhole(art);
    };
    queue.queueStill("now", square(), counted);
    queue.queueStill("next", square(), counted);
    queue.schedule({ {}, { "now" }, { "next" } });
    queue.beginStep(0, std::chrono::steady_clock::now());
    queue.renderAhead();
    // At least "now" must be ready for step 1. Whether "next" is rendered as well depends on the
    // time left in the frame, so the count may already be 2.
    EXPECT_GE(renderings, 1);
    queue.beginStep(1, std::chrono::steady_clock::now());
    (void)queue.take("now");
    queue.renderAhead();
    EXPECT_EQ(renderings, 2) << "step 2's art is ready before step 2";
    queue.beginStep(2, std::chrono::steady_clock::now());
    (void)queue.take("next");
    // Still 2: taking "next" handed over the finished rendering instead of making another.
    EXPECT_EQ(renderings, 2);
}

// Text laid out on the build's thread is laid out again with a render thread's own fonts there,
// to the same pixels.
TEST(RenderAheadQueue, ArtHoldingTextRenderedOnARenderThreadIsTheArtRenderedOnTheBuildsThread)
{
    engine::FramePacking packing;
    // Alive while the queue renders, so an equal image packed after it is its very image.
    BitmapFrames expected = renderWhole(*square(true));
    // Guards the test itself: if the caption drew nothing, the comparisons below would pass
    // without any text having been rendered.
    ASSERT_FALSE(expected.frames[0].bitmapData->equals(*renderWhole(*square()).frames[0].bitmapData))
        << "the caption draws";
    packing.pack(expected);

    const std::vector<std::string> keys { "a", "b", "c", "d", "e", "f" };
    const std::thread::id build = std::this_thread::get_id();
    // Guards renderedElsewhere. The mutex, the condition and the count are declared before the
    // queue, so they outlive it and the render functions that refer to them.
    std::mutex mutex;
    std::condition_variable rendered;
    int renderedElsewhere = 0;
    RenderAheadQueue queue(packing, 4);
    for (const std::string& key : keys) {
        queue.queueStill(key, square(true), [&](const platform::DisplayObject& art) {
            BitmapFrames frames = renderWhole(art);
            // Locked after the rendering, so the threads draw at the same time and wait for one
            // another just to count.
            const std::lock_guard lock(mutex);
            renderedElsewhere += std::this_thread::get_id() != build ? 1 : 0;
            rendered.notify_all();
            return frames;
        });
    }
    // All six keys fall to step 2, which leaves four threads two whole steps to start on them.
    queue.schedule({ {}, {}, keys });
    for (std::size_t step = 0; step < 3; ++step) {
        // Frames begun long ago: the build's thread renders nothing ahead, the render threads all.
        queue.beginStep(step, std::chrono::steady_clock::now() - std::chrono::hours(1));
        if (step == 2) {
            {
                // The predicate is checked before waiting, so renderings that finished earlier are
                // not missed. The inner scope releases the lock before the takes.
                std::unique_lock lock(mutex);
                // Bounded only so a queue that never renders text ahead fails instead of hanging.
                rendered.wait_for(
                    lock, std::chrono::seconds(60), [&] { return renderedElsewhere == static_cast<int>(keys.size()); });
            }
            EXPECT_EQ(renderedElsewhere, static_cast<int>(keys.size()));
            for (const std::string& key : keys) {
                const BitmapFrames taken = queue.take(key);
                ASSERT_EQ(taken.frames.size(), 1u);
                EXPECT_EQ(taken.frames[0].offsetX, expected.frames[0].offsetX) << key;
                EXPECT_EQ(taken.frames[0].offsetY, expected.frames[0].offsetY) << key;
                EXPECT_EQ(taken.frames[0].tiles, expected.frames[0].tiles) << key;
                EXPECT_EQ(taken.frames[0].bitmapData, expected.frames[0].bitmapData) << key;
            }
        }
        queue.renderAhead();
    }
}

// Has no expectations: it passes when the queue's destructor returns with art still pending. The
// keys belong to step 3, which is not reached, and four clips of 120 frames make it likely that
// threads are busy at that moment. With 0 steps the queue is dropped straight after schedule.
TEST(RenderAheadQueue, AQueueDroppedWhileItsThreadsRenderStopsThem)
{
    for (const int steps : { 0, 1, 2 }) {
        engine::FramePacking packing;
        RenderAheadQueue queue(packing, 4);
        for (const char* key : { "a", "b", "c", "d" }) {
            queue.queueClip(
                key, [] { return std::make_unique<MovingDisc>(120); }, RATE, SCALE, SCALE);
        }
        queue.schedule({ {}, {}, {}, { "a", "b", "c", "d" } });
        runSteps(queue, static_cast<std::size_t>(steps), [](std::size_t) {});
    }
}

} // namespace
