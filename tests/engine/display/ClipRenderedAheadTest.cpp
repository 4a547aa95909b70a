#include "engine/display/ClipRenderedAhead.h"

#include "art/ArtCatalogue.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "support/ImageDifference.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::ClipRenderedAhead;
using platform::TimelineClip;

constexpr int WIDTH = 640;
constexpr int HEIGHT = 360;
// As the scene places its swap clips, off whole pixels.
constexpr double SCALE = 0.8731;
constexpr double X = 320.37;
constexpr double Y = 0.61;

std::unique_ptr<TimelineClip> makeArt(const std::string& symbol)
{
    auto art = zorvath::art::ArtCatalogue::standard().create(symbol);
    auto* clip = dynamic_cast<TimelineClip*>(art.get());
    if (clip == nullptr)
        return nullptr;
    art.release();
    return std::unique_ptr<TimelineClip>(clip);
}

void place(platform::DisplayObject& object)
{
    object.setScaleX(SCALE);
    object.setScaleY(SCALE);
    object.setX(X);
    object.setY(Y);
}

// The animation on a stage of its own, beside the same art drawn live on another.
struct Stages {
    explicit Stages(const std::string& symbol)
        : animation(
            tick, [symbol] { return makeArt(symbol); }, 15)
        , live(makeArt(symbol))
    {
        for (platform::Stage* stage : { &shown, &reference })
            stage->setColor(0x203040);
        place(animation);
        shown.addChild(animation);
        place(holder);
        holder.addChild(*live);
        reference.addChild(holder);
        animation.showNothing();
    }

    // Ticks at 60 a second until the animation shows another frame or stops; false when it stopped.
    bool nextFrame()
    {
        const int before = animation.shownFrame();
        while (animation.playing && animation.shownFrame() == before)
            tick.dispatch(1.0 / 60);
        return animation.shownFrame() != before;
    }

    platform::Signal<double> tick;
    platform::Stage shown { WIDTH, HEIGHT };
    platform::Stage reference { WIDTH, HEIGHT };
    ClipRenderedAhead animation;
    platform::DisplayObjectContainer holder;
    std::unique_ptr<TimelineClip> live;
    platform::Renderer shownRenderer;
    platform::Renderer referenceRenderer;
};

class SwapClip : public testing::TestWithParam<const char*> { };

// Each frame is the art drawn live, but for the rounding of its drawings composed on their own
// first; and every frame was rendered before it was due.
TEST_P(SwapClip, EveryFrameLooksAsTheArtDrawnLiveAndWasRenderedAhead)
{
    Stages stages(GetParam());
    int completes = 0;
    const platform::Connection counting = stages.animation.animationComplete.connect([&completes] { ++completes; });
    stages.animation.readyFirstFrame();
    stages.animation.playFromStart();
    int frames = 0;
    do {
        ++frames;
        const int frame = stages.animation.shownFrame();
        SCOPED_TRACE(frame);
        ASSERT_EQ(frame, frames);
        stages.live->gotoAndStop(frame);
        const platform::BitmapData& shown = stages.shownRenderer.render(stages.shown);
        const platform::BitmapData& drawn = stages.referenceRenderer.render(stages.reference);
        EXPECT_LE(zorvath_test_support::largestChannelDifference(shown, drawn), 3);
    } while (stages.nextFrame());
    EXPECT_EQ(frames, stages.live->totalFrames());
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(stages.animation.framesRenderedWhenDue(), 0);

    // Hidden, it shows nothing. Readied while hidden, the first frame is ready for the next play;
    // unreadied, it is rendered when due.
    stages.animation.showNothing();
    EXPECT_EQ(stages.animation.shownFrame(), 0);
    stages.holder.setVisible(false);
    EXPECT_EQ(zorvath_test_support::differingPixels(
                  stages.shownRenderer.render(stages.shown), stages.referenceRenderer.render(stages.reference)),
        0);
    stages.animation.readyFirstFrame();
    stages.animation.showNothing();
    stages.animation.playFromStart();
    EXPECT_EQ(stages.animation.shownFrame(), 1);
    EXPECT_EQ(stages.animation.framesRenderedWhenDue(), 0);
    stages.animation.showNothing();
    stages.animation.playFromStart();
    EXPECT_EQ(stages.animation.framesRenderedWhenDue(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    ClipRenderedAhead, SwapClip, testing::Values("RemovePlayer1", "RemovePlayer2", "AddPlayer1", "AddPlayer2"));

// Off the display the first frame cannot be readied, and a frame jumped to is not ahead either.
TEST(ClipRenderedAhead, OffTheDisplayOnlyTheFramesPlayedNextAreAhead)
{
    platform::Signal<double> tick;
    ClipRenderedAhead animation(
        tick, [] { return makeArt("AddPlayer2"); }, 15);
    animation.showNothing();
    animation.playFromStart();
    EXPECT_EQ(animation.shownFrame(), 1);
    EXPECT_EQ(animation.framesRenderedWhenDue(), 1);
    tick.dispatch(0.1);
    EXPECT_EQ(animation.shownFrame(), 2);
    EXPECT_EQ(animation.framesRenderedWhenDue(), 1);
    animation.showLastFrame();
    EXPECT_EQ(animation.shownFrame(), makeArt("AddPlayer2")->totalFrames());
    EXPECT_EQ(animation.framesRenderedWhenDue(), 2);
}

TEST(ClipRenderedAhead, GoesWhileFramesAreBeingRendered)
{
    platform::Signal<double> tick;
    platform::Stage stage(WIDTH, HEIGHT);
    {
        ClipRenderedAhead animation(
            tick, [] { return makeArt("RemovePlayer1"); }, 15);
        place(animation);
        stage.addChild(animation);
        animation.playFromStart();
        tick.dispatch(1.0 / 60);
        stage.removeChild(animation);
    }
    EXPECT_EQ(tick.numListeners(), 0u);
}

} // namespace
