/*
 * Checks the screens laid over the game: the message box, the tap-to-play overlay and the loading
 * indicator. Each test builds its screen on the fixture's stage, sends taps through the headless
 * backend and then reads signals, visibility and position. Clicks are counted at the stage as
 * well, to tell whether one travelled past a screen. The loading indicator is moved by dispatching
 * the fixed tick by hand, so its frames depend only on the steps given.
 */
#include "display/GenericMessageScreen.h"
#include "display/LoadingAnimation.h"
#include "display/TapToPlayScreen.h"

#include "display/ScreenFixture.h"

#include <gtest/gtest.h>

using zorvath::GenericMessageScreen;
using zorvath::LoadingAnimation;
using zorvath::ScreenSize;
using zorvath::TapToPlayScreen;
using zorvath_display_test::ScreenFixture;

namespace {

// The ScreenFixture base is built before this constructor's body, so the stage exists and
// ScreenSize is set up by the time a listener is added or a screen reads its position.
class OverlayScreens : public ::testing::Test, protected ScreenFixture {
protected:
    OverlayScreens()
    {
        stage.addEventListener(platform::EventType::click, [this](platform::Event&) { ++clicksAtStage; });
    }

    int clicksAtStage { 0 };
};

} // namespace

TEST_F(OverlayScreens, MessageBoxSitsAtTheStageCentreOrAtItsContainersOrigin)
{
    GenericMessageScreen centred;
    EXPECT_EQ(centred.x(), ScreenSize::stageCentre.x);
    EXPECT_EQ(centred.y(), ScreenSize::stageCentre.y);
    EXPECT_EQ(centred.scaleX(), ScreenSize::scale);
    EXPECT_EQ(centred.scaleY(), ScreenSize::scale);

    platform::DisplayObjectContainer centredHolder;
    centredHolder.setX(ScreenSize::stageCentre.x);
    centredHolder.setY(ScreenSize::stageCentre.y);
    // With false the box leaves its position at 0, 0 and lets the holder place it, but still
    // applies the screen scale itself. Centring in both places would add the offset twice.
    GenericMessageScreen inHolder(false);
    centredHolder.addChild(inHolder);
    EXPECT_EQ(inHolder.x(), 0);
    EXPECT_EQ(inHolder.y(), 0);
    EXPECT_EQ(inHolder.scaleX(), ScreenSize::scale);
    EXPECT_EQ(stageX(inHolder), ScreenSize::stageCentre.x);
}

TEST_F(OverlayScreens, EveryCloseClickIsSignalledAndStopsAtTheBox)
{
    GenericMessageScreen message;
    message.setText("Sorry the video was not completed successfully.");
    stage.addChild(message);
    int closes = 0;
    struct Counter : platform::Subscriber {
        // A local struct cannot use the test's local variables, so it reaches the counter through
        // a pointer, which must be set before the first tap.
        int* count;
        void closed() { ++*count; }
    } counter;
    counter.count = &closes;
    message.close.add(&counter, &Counter::closed);

    backend.tap(child(message, "cancel"));
    backend.tap(child(message, "cancel"));
    EXPECT_EQ(closes, 2) << "the box stays up until its owner takes it down";
    EXPECT_EQ(message.parent(), &stage);
    EXPECT_TRUE(message.visible());
    EXPECT_EQ(clicksAtStage, 0);
    EXPECT_EQ(child<platform::TextField>(message, "genericmessage").text(),
        "Sorry the video was not completed successfully.");

    // Only the panel and its text go; the cancel button stays, so the box can still be closed.
    message.hidePanel();
    EXPECT_FALSE(child(message, "panel").visible());
    EXPECT_FALSE(child(message, "genericmessage").visible());
    EXPECT_TRUE(child(message, "cancel").visible());
}

TEST_F(OverlayScreens, TapToPlayClosesOnTheOverlayOnly)
{
    TapToPlayScreen screen;
    stage.addChild(screen);
    int closes = 0;
    auto counting = screen.close.connect([&] { ++closes; });
    EXPECT_EQ(screen.x(), ScreenSize::stageCentre.x);
    EXPECT_EQ(screen.scaleX(), ScreenSize::scale);

    backend.tap(ScreenSize::stageCentre.x, ScreenSize::stageCentre.y);
    EXPECT_EQ(closes, 0) << "the picture at the centre does not count";
    backend.tap(20, 20);
    // On the 1280 by 720 stage this is 1260, 700. Together with 20, 20 it shows that the overlay
    // takes presses out to opposite corners.
    backend.tap(stage.stageWidth() - 20, stage.stageHeight() - 20);
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(screen.parent(), &stage);
}

TEST_F(OverlayScreens, LoadingIndicatorLoopsUntilHiddenThenLeavesTheTick)
{
    platform::DisplayObjectContainer button;
    auto& face = button.make<platform::Shape>();
    // The face fills the whole stage, so a tap anywhere reaches the button unless something above
    // it takes the press.
    face.graphics().fillRect(0, 0, stage.stageWidth(), stage.stageHeight(), 0xFFFFFF);
    button.addChild(face);
    stage.addChild(button);
    int buttonClicks = 0;
    button.addEventListener(platform::EventType::click, [&](platform::Event&) { ++buttonClicks; });

    LoadingAnimation loading(fixedTick, ScreenSize::scale);
    EXPECT_EQ(fixedTick.numListeners(), 0u) << "not started by its constructor";
    loading.setX(ScreenSize::stageCentre.x);
    loading.setY(ScreenSize::stageCentre.y);
    loading.playFromStart();
    stage.addChild(loading);
    const auto& clip = *dynamic_cast<const platform::TimelineClip*>(loading.getChildAt(1));
    ASSERT_EQ(loading.numChildren(), 2);
    EXPECT_EQ(loading.scaleX(), ScreenSize::scale);

    for (int i = 0; i < 15; ++i)
        fixedTick.dispatch(1.0 / 30);
    // Fifteen steps of 1/30 s lead from frame 1 to frame 16; the bound of 15 leaves room for
    // rounding in the summed time.
    EXPECT_GE(clip.currentFrame(), 15);
    // At its last frame (31 at 30 per second) it starts again from the first.
    for (int i = 0; i < 17; ++i)
        fixedTick.dispatch(1.0 / 30);
    // After 32 steps in all the clip has wrapped and is only a few frames into its second pass.
    EXPECT_LT(clip.currentFrame(), 5);
    EXPECT_TRUE(loading.playing);

    backend.tap(ScreenSize::stageCentre.x, ScreenSize::stageCentre.y);
    EXPECT_EQ(buttonClicks, 1) << "presses fall through the indicator";

    // Pixel 5, 5 lies far from the centred clip, so it shows the backdrop over the white button.
    // It is kept by value to compare with the later render.
    const std::uint32_t covered = backend.render().getPixel32(5, 5);
    stage.removeChild(loading);
    loading.showNothing();
    EXPECT_EQ(fixedTick.numListeners(), 0u);
    EXPECT_FALSE(loading.playing);
    const int frame = clip.currentFrame();
    // Half a second would move a running clip by about 15 frames, so an unchanged frame shows that
    // the indicator no longer follows the tick.
    fixedTick.dispatch(0.5);
    EXPECT_EQ(clip.currentFrame(), frame);
    EXPECT_NE(backend.render().getPixel32(5, 5), covered) << "the backdrop is gone from the picture";
}
