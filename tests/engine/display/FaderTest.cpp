/*
 * Fades a cover of the whole stage in and out with hand-made ticks and checks its alpha, its
 * completion and its hold on the tick. Alpha runs linearly over the given seconds, up for fadeIn
 * and down for fadeOut, and a new fade replaces the running one without completing it. The fader
 * listens to the tick while it fades and leaves it before telling its complete listeners.
 */
#include "engine/display/Fader.h"

#include "platform/DisplayObjectContainer.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::Fader;
using platform::Signal;

namespace {

class FaderTest : public ::testing::Test {
protected:
    FaderTest()
    {
        counting = fader.complete.connect([this] {
            ++completes;
            listenersWhenComplete = tick.numListeners();
        });
    }
    Signal<double> tick;
    // Held by pointer so that a test can destroy the fader early; the reference below must not be
    // used after that.
    std::unique_ptr<Fader> made { std::make_unique<Fader>(tick, 0x000000, 960, 540) };
    Fader& fader { *made };
    int completes { 0 };
    // Starts at a count no test reaches, so a later 0 proves that the listener ran.
    std::size_t listenersWhenComplete { 99 };
    platform::Connection counting;
};

} // namespace

TEST_F(FaderTest, CoversTheStageAndStartsOpaqueAndIdle)
{
    EXPECT_EQ(fader.getBounds(), (platform::Rect { 0, 0, 960, 540 }));
    EXPECT_EQ(fader.alpha(), 1);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(FaderTest, FadeInRisesLinearlyAndCompletesExactlyOnce)
{
    fader.fadeIn(1);
    EXPECT_EQ(fader.alpha(), 0);
    const std::vector<double> expected { 0.25, 0.5, 0.75 };
    for (const double alpha : expected) {
        tick.dispatch(0.25);
        EXPECT_EQ(fader.alpha(), alpha);
    }
    EXPECT_EQ(completes, 0);
    tick.dispatch(0.25);
    EXPECT_EQ(fader.alpha(), 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(listenersWhenComplete, 0u);
    tick.dispatch(0.25);
    EXPECT_EQ(completes, 1);
}

TEST_F(FaderTest, FadeOutEndsAtExactlyZeroWhenTheTimeIsReached)
{
    fader.fadeOut(1);
    EXPECT_EQ(fader.alpha(), 1);
    // Sums the same steps the fader is given, since 0.05 has no exact binary form and twenty of
    // them need not make exactly 1.
    double accumulated = 0;
    while (completes == 0) {
        tick.dispatch(0.05);
        accumulated += 0.05;
        if (completes == 0) {
            EXPECT_LT(accumulated, 1);
            EXPECT_GT(fader.alpha(), 0);
        }
    }
    EXPECT_GE(accumulated, 1);
    EXPECT_EQ(fader.alpha(), 0);
}

TEST_F(FaderTest, ZeroDurationEndsAtTheFirstTick)
{
    fader.fadeIn(0);
    EXPECT_EQ(fader.alpha(), 0);
    EXPECT_EQ(completes, 0);
    tick.dispatch(0.01);
    EXPECT_EQ(fader.alpha(), 1);
    EXPECT_EQ(completes, 1);
}

TEST_F(FaderTest, RestartOrReversalReplacesTheRunningFade)
{
    fader.fadeIn(1);
    tick.dispatch(0.5);
    fader.fadeIn(1);
    EXPECT_EQ(fader.alpha(), 0);
    EXPECT_EQ(tick.numListeners(), 1u);
    tick.dispatch(0.5);
    EXPECT_EQ(fader.alpha(), 0.5);
    // Starts from full alpha, not from the 0.5 reached: half of the 2 s leaves 0.5, where going
    // down from 0.5 would leave 0.25.
    fader.fadeOut(2);
    EXPECT_EQ(tick.numListeners(), 1u);
    tick.dispatch(1);
    EXPECT_EQ(fader.alpha(), 0.5);
    tick.dispatch(1);
    EXPECT_EQ(fader.alpha(), 0);
    tick.dispatch(1);
    EXPECT_EQ(completes, 1);
}

TEST_F(FaderTest, FadeOutFromTheCompleteListenerStepsFromTheNextTick)
{
    platform::DisplayObjectContainer root;
    root.addChild(fader);
    auto next = fader.complete.connect([this] {
        // Relies on the fixture's listener, connected first, having raised the count already.
        if (completes == 1)
            fader.fadeOut(1);
    });
    fader.fadeIn(0.5);
    tick.dispatch(0.25);
    root.removeChild(fader);
    tick.dispatch(0.25);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(fader.alpha(), 1);
    tick.dispatch(0.25);
    EXPECT_EQ(fader.alpha(), 0.75);
}

TEST_F(FaderTest, DestroyedWhileFadingLeavesItsTick)
{
    fader.fadeIn(1);
    made.reset();
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST_F(FaderTest, PressesPassThroughToWhatLiesBeneath)
{
    platform::Stage stage(960, 540);
    platform::DisplayObjectContainer root;
    platform::DisplayObjectContainer button;
    platform::Shape face;
    face.graphics().fillRect(0, 0, 100, 100, 0xFFFFFF);
    button.addChild(face);
    root.addChild(button);
    // Added last, so it lies opaque above the button.
    root.addChild(fader);
    stage.addChild(root);
    EXPECT_EQ(&stage.hitTarget(50, 50), &button);
}
