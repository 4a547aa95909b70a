/*
 * Plays short hand-made ball paths and checks what the animator signals, sounds and draws as the
 * tick signal is dispatched. The fixture builds a display with a batsman and stumps between two
 * marker containers, and records the animator's signals by name in the order they arrive. A test
 * starts a path through play(), dispatches ticks by hand, then compares the recorded names, the
 * sprite geometry or the display's child order. Nothing advances by itself, so the dispatched
 * values alone decide which frames have been passed.
 */
#include "display/BallAnimator.h"

#include "art/scene/machine/Ball.h"
#include "art/scene/machine/GoldenBall.h"
#include "art/scene/machine/GolfBall.h"
#include "config/ScreenSize.h"
#include "display/BatsmanAnimator.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "engine/display/BitmapAnimation.h"
#include "model/BallType.h"
#include "platform/Clock.h"
#include "platform/Timers.h"
#include "support/RecordingSoundDevice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace zorvath;

// Given as a frame's width to mean that the frame has no ball.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Derives the other values from x and the widths, so expected results can be worked out by hand: y
// is x / 2, the ball is as high as it is wide, and the shadow lies 10 below the ball at half its
// own width in height. The event is only a view, so pass text that outlives the frame, such as a
// literal.
BallFrame frame(double time, double x, double width, std::string_view event = {}, double shadowWidth = 4)
{
    return BallFrame { time, x, x / 2, width, width, x, x / 2 + 10, shadowWidth, shadowWidth / 2, event };
}

// A 1094 x 820 screen: art scale 2.
struct Screen {
    Screen() { ScreenSize::init(1094, 820, nullptr); }
    ~Screen() { ScreenSize::reset(); }
};

class BallAnimatorTest : public testing::Test {
protected:
    // The animator member is already constructed when this body runs, so it is built before the
    // batsman and stumps are assigned to the display. They are needed only once a path is played.
    BallAnimatorTest()
    {
        for (const char* sound : { "BallBounce", "FlamingBall" })
            device.addSound(sound);
        display.batsman = std::make_unique<BatsmanAnimator>(fixedTick, sounds, display.framePacking);
        display.stumps = std::make_unique<engine::BitmapAnimation>(fixedTick, display.framePacking);
        // The markers at both ends show whether the animator inserts its sprites next to the
        // batsman and stumps or merely at the bottom or top of the display.
        display.addChild(below);
        display.addChild(*display.batsman);
        display.addChild(*display.stumps);
        display.addChild(above);
        for (auto* signal :
            { &ball.reactToShot, &ball.hitWicket, &ball.smashTvRight, &ball.smashTvLeft, &ball.timelineComplete }) {
            const std::string name = signal == &ball.reactToShot ? "reactToShot"
                : signal == &ball.hitWicket                      ? "hitWicket"
                : signal == &ball.smashTvRight                   ? "smashTvRight"
                : signal == &ball.smashTvLeft                    ? "smashTvLeft"
                                                                 : "timelineComplete";
            connections.push_back(signal->connect([this, name] { heard.push_back(name); }));
        }
    }

    void play(const std::vector<BallFrame>& frames, int type = BallType::PLAIN_BALL, bool forceVisible = false)
    {
        // A braced list passed by a test dies when the call returns. The copy lives as long as the
        // fixture, so the frames remain valid through later ticks.
        path = frames;
        ball.playTimeline(path, type, forceVisible);
    }

    [[nodiscard]] int soundsPlayed(const std::string& type) const
    {
        int count = 0;
        for (const auto& playback : device.playbacks())
            count += playback.soundType == type ? 1 : 0;
        return count;
    }

    // Lists the children by index; a sprite placed behind another comes earlier in the list.
    [[nodiscard]] std::vector<const platform::DisplayObject*> order() const
    {
        std::vector<const platform::DisplayObject*> children;
        for (int i = 0; i < display.numChildren(); ++i)
            children.push_back(display.getChildAt(i));
        return children;
    }

    // Declared first so that the screen size is set before the display and animator are built, and
    // reset only after they are destroyed.
    Screen screen;
    platform::ManualClock clock;
    platform::Timers timers { clock };
    platform::Signal<double> fixedTick;
    platform::Signal<double> tick;
    platform::RecordingSoundDevice device;
    engine::SoundManager sounds { fixedTick, device };
    GameDisplay display { timers };
    platform::DisplayObjectContainer below;
    platform::DisplayObjectContainer above;
    BallAnimator ball { display, tick, sounds };
    std::vector<BallFrame> path;
    std::vector<std::string> heard;
    // Declared last, so the connections are destroyed first, before the list their listeners write
    // to and the signals they belong to.
    std::vector<platform::Connection> connections;
};

// One step passes three events. The bounce only plays a sound, which is why the recorded names
// hold just the other two. The listener still sees the starting x, because the sprite moves to 30
// * 2 plus the offset only after the events have fired.
TEST_F(BallAnimatorTest, EveryFramePassedInAStepFiresInFrameOrderBeforeTheStepIsDrawn)
{
    play({ frame(0, 0, 10), frame(0.1, 10, 10, "bounce"), frame(0.2, 20, 10, "hitStumps"),
        frame(0.3, 30, 10, "reactToShot"), frame(0.4, 40, 10), frame(0.5, 50, 10) });
    const double firstX = ball.ballSprite().x();
    double xWhenReacting = NaN;
    auto reacting = ball.reactToShot.connect([&] { xWhenReacting = ball.ballSprite().x(); });

    tick.dispatch(0.3); // reaches the "reactToShot" frame's time exactly: it counts as passed

    EXPECT_EQ(heard, (std::vector<std::string> { "hitWicket", "reactToShot" }));
    EXPECT_EQ(soundsPlayed("BallBounce"), 1);
    EXPECT_DOUBLE_EQ(xWhenReacting, firstX);
    EXPECT_DOUBLE_EQ(ball.ballSprite().x(), 30 * 2 + ScreenSize::deliveryOffset.x);
    EXPECT_TRUE(ball.running);
}

// The second tick goes far beyond the path's end at time 1. The last frame's event must still
// fire, with the ball on the display, before the sprites are removed, the tick listener is dropped
// and the end is signalled.
TEST_F(BallAnimatorTest, AnEventOnTheLastFrameComesBeforeTheEndInTheSameStep)
{
    play({ frame(0, 0, 10), frame(0.5, 10, 10), frame(1, 20, 10, "smashTvLeft") });
    bool onDisplayAtSmash = false;
    auto smash = ball.smashTvLeft.connect([&] { onDisplayAtSmash = ball.ballSprite().parent() == &display; });

    tick.dispatch(0.4);
    EXPECT_TRUE(heard.empty());
    tick.dispatch(5);

    EXPECT_EQ(heard, (std::vector<std::string> { "smashTvLeft", "timelineComplete" }));
    EXPECT_TRUE(onDisplayAtSmash);
    EXPECT_FALSE(ball.running);
    EXPECT_EQ(ball.ballSprite().parent(), nullptr);
    EXPECT_EQ(ball.shadowSprite().parent(), nullptr);
    EXPECT_EQ(tick.numListeners(), 0u);
}

// A listener may call back into the animator in the middle of a step. Ending the path there
// signals completion at once and suppresses the later "smashTvRight". Replacing the path
// suppresses that event too, but without a completion signal, since playback goes on.
TEST_F(BallAnimatorTest, AListenerThatEndsOrReplacesThePlaybackStopsTheRestOfTheStep)
{
    const std::vector<BallFrame> events { frame(0, 0, 10), frame(0.1, 10, 10, "reactToShot"),
        frame(0.2, 20, 10, "smashTvRight"), frame(0.3, 30, 10) };
    auto ending = ball.reactToShot.connect([&] { ball.endPlayback(); });
    play(events);
    tick.dispatch(1);
    EXPECT_EQ(heard, (std::vector<std::string> { "reactToShot", "timelineComplete" }));
    // Disconnects the first listener, which would otherwise end the second playback as well.
    ending.reset();

    heard.clear();
    // Kept outside the listener so that the frames outlive the call that starts them.
    const std::vector<BallFrame> replacement { frame(0, 100, 10), frame(1, 200, 10) };
    auto replacing = ball.reactToShot.connect([&] { ball.playTimeline(replacement, BallType::PLAIN_BALL); });
    play(events);
    tick.dispatch(1);
    EXPECT_EQ(heard, (std::vector<std::string> { "reactToShot" }));
    EXPECT_TRUE(ball.running);
    // The replacement still stands on its first frame: the rest of the interrupted step is not
    // applied to it.
    EXPECT_DOUBLE_EQ(ball.ballSprite().x(), 100 * 2 + ScreenSize::deliveryOffset.x);
}

// Two frames are the least that can be interpolated. With none or one, the completion signal comes
// from within playTimeline(), and no sprite or tick listener is left behind.
TEST_F(BallAnimatorTest, APathOfFewerThanTwoFramesEndsAtOnceWithOneSignal)
{
    for (const std::vector<BallFrame>& shortPath :
        { std::vector<BallFrame> {}, std::vector<BallFrame> { frame(0, 0, 10) } }) {
        heard.clear();
        play(shortPath);
        EXPECT_EQ(heard, (std::vector<std::string> { "timelineComplete" }));
        EXPECT_FALSE(ball.running);
        EXPECT_EQ(tick.numListeners(), 0u);
        EXPECT_EQ(ball.ballSprite().parent(), nullptr);
    }
}

TEST_F(BallAnimatorTest, BallAndShadowAreInterpolatedAndMappedToTheScreen)
{
    play({ frame(0, 0, 10, {}, 4), frame(1, 40, 30, {}, 8) });
    // A quarter of the way, x goes from 0 to 10 of 40, the ball's width from 10 to 15 and the
    // shadow's from 4 to 5. Positions are then doubled and offset, while sizes are only doubled.
    tick.dispatch(0.25);

    const double offsetX = ScreenSize::deliveryOffset.x;
    const double offsetY = ScreenSize::deliveryOffset.y;
    EXPECT_DOUBLE_EQ(ball.ballSprite().x(), 10 * 2 + offsetX);
    EXPECT_DOUBLE_EQ(ball.ballSprite().y(), 5 * 2 + offsetY);
    EXPECT_NEAR(ball.ballSprite().width(), 15 * 2, 1e-9);
    EXPECT_NEAR(ball.ballSprite().height(), 15 * 2, 1e-9);
    EXPECT_DOUBLE_EQ(ball.shadowSprite().x(), 10 * 2 + offsetX);
    EXPECT_DOUBLE_EQ(ball.shadowSprite().y(), 15 * 2 + offsetY);
    EXPECT_NEAR(ball.shadowSprite().width(), 5 * 2, 1e-9);
    EXPECT_NEAR(ball.shadowSprite().height(), 2.5 * 2, 1e-9);
}

// A ball is drawn only while the frames on both sides of the current time have a width, so one NaN
// at time 2 hides it from 1.0 until just before 3.0. The shadow stays visible throughout, even for
// an invisible ball.
TEST_F(BallAnimatorTest, WhatIsShownFollowsTheBallTypeAndThePathsWidths)
{
    // Frame 2 has no ball: hidden from frame 1's time up to, not including, frame 3's.
    const std::vector<BallFrame> gap { frame(0, 0, 10), frame(1, 10, 10), frame(2, 20, NaN), frame(3, 30, 10),
        frame(4, 40, 10) };
    struct Case {
        const char* name;
        int type;
        bool forceVisible;
        double at;
        bool ballShown;
    };
    const Case cases[] = {
        { "plain, before the gap", BallType::PLAIN_BALL, false, 0.99, true },
        { "plain, from the frame before the gap", BallType::PLAIN_BALL, false, 1.0, false },
        { "plain, just before the frame after", BallType::PLAIN_BALL, false, 2.99, false },
        { "plain, from the frame after", BallType::PLAIN_BALL, false, 3.0, true },
        { "invisible", BallType::INVISI_BALL, false, 0.5, false },
        { "invisible, forced visible", BallType::INVISI_BALL, true, 0.5, true },
    };
    for (const Case& c : cases) {
        play(gap, c.type, c.forceVisible);
        tick.dispatch(c.at);
        EXPECT_EQ(ball.ballSprite().visible(), c.ballShown) << c.name;
        EXPECT_TRUE(ball.shadowSprite().visible()) << c.name;
    }
}

// Ball types are bit flags and can be combined. With golf and golden both set, the golden art is
// shown but the golf scale still applies. The scale shrinks the ball and its shadow without moving
// them. No tick is dispatched, so these sizes come from the first frame drawn when the path
// starts.
TEST_F(BallAnimatorTest, GolfBallsAreDrawnSmallerAndGoldenTakesPrecedence)
{
    const std::vector<BallFrame> still { frame(0, 10, 24, {}, 12), frame(1, 10, 24, {}, 12) };
    play(still, BallType::GOLF_BALL);
    EXPECT_NE(dynamic_cast<const art::GolfBall*>(&ball.ballArt()), nullptr);
    EXPECT_NEAR(ball.ballSprite().width(), 24 * 2 * BallAnimator::GOLF_BALL_SCALE, 1e-9);
    EXPECT_NEAR(ball.shadowSprite().width(), 12 * 2 * BallAnimator::GOLF_BALL_SCALE, 1e-9);
    EXPECT_DOUBLE_EQ(ball.ballSprite().x(), 10 * 2 + ScreenSize::deliveryOffset.x);

    play(still, BallType::GOLF_BALL | BallType::GOLDEN_BALL);
    EXPECT_NE(dynamic_cast<const art::GoldenBall*>(&ball.ballArt()), nullptr);
    EXPECT_NEAR(ball.ballSprite().width(), 24 * 2 * BallAnimator::GOLF_BALL_SCALE, 1e-9);
    // Only one ball sprite is on the display.
    EXPECT_EQ(display.numChildren(), 6);

    play(still, BallType::PLAIN_BALL);
    EXPECT_NE(dynamic_cast<const art::Ball*>(&ball.ballArt()), nullptr);
    EXPECT_NEAR(ball.ballSprite().width(), 24 * 2, 1e-9);
}

TEST_F(BallAnimatorTest, SpritesAreLayeredAroundTheBatsmanAndTheStumps)
{
    // These pointers are taken once, before a path runs, so the comparisons also show that the
    // same sprites are reused from one plain path to the next.
    const platform::DisplayObject* shadow = &ball.shadowSprite();
    const platform::DisplayObject* sprite = &ball.ballSprite();
    const platform::DisplayObject* flame = &ball.flameTrail();
    const platform::DisplayObject* batsman = display.batsman.get();
    const platform::DisplayObject* stumps = display.stumps.get();
    const std::vector<BallFrame> flight { frame(0, 0, 10), frame(1, 10, 10) };
    play(flight);
    EXPECT_EQ(
        order(), (std::vector<const platform::DisplayObject*> { &below, shadow, sprite, batsman, stumps, &above }));

    ball.flameOn();
    EXPECT_EQ(order(),
        (std::vector<const platform::DisplayObject*> { &below, shadow, flame, sprite, batsman, stumps, &above }));
    // The shadow, trail and ball move as a group and keep that order among themselves wherever
    // they are placed.
    ball.placeBehindStumps();
    EXPECT_EQ(order(),
        (std::vector<const platform::DisplayObject*> { &below, batsman, shadow, flame, sprite, stumps, &above }));
    ball.placeInFrontOfStumps();
    EXPECT_EQ(order(),
        (std::vector<const platform::DisplayObject*> { &below, batsman, stumps, shadow, flame, sprite, &above }));
    ball.placeBehindBatsman();
    EXPECT_EQ(order(),
        (std::vector<const platform::DisplayObject*> { &below, shadow, flame, sprite, batsman, stumps, &above }));

    // A new path puts the sprites back behind the batsman, without the trail.
    ball.placeInFrontOfStumps();
    play(flight);
    EXPECT_EQ(
        order(), (std::vector<const platform::DisplayObject*> { &below, shadow, sprite, batsman, stumps, &above }));

    // Runs past the path's end at time 1. Placing the ball afterwards must not put the removed
    // sprites back on the display.
    tick.dispatch(2);
    ball.placeInFrontOfStumps();
    EXPECT_EQ(order(), (std::vector<const platform::DisplayObject*> { &below, batsman, stumps, &above }));
}

TEST_F(BallAnimatorTest, TheTrailStartsOnceOnlyWhileAPathRunsAndIsClearedByTheNextPath)
{
    ball.flameOn();
    EXPECT_FALSE(ball.flameIsOn());
    EXPECT_EQ(soundsPlayed("FlamingBall"), 0);

    const std::vector<BallFrame> six { frame(0, 0, 10), frame(1, 100, 10), frame(2, 200, 10) };
    play(six);
    // The second call must not start the sound again, hence the count of one below.
    ball.flameOn();
    ball.flameOn();
    EXPECT_TRUE(ball.flameIsOn());
    EXPECT_EQ(soundsPlayed("FlamingBall"), 1);
    tick.dispatch(0.25);
    tick.dispatch(0.25);
    // The ball moves two across for each one down, so the trail leaves the canvas centre at (75,
    // 75) up and to the left. At x 70 its axis is near y 72.5, which puts y 69 inside the stroke.
    EXPECT_NE(ball.flameTrail().canvas().getPixel32(70, 75 - 6), 0u);

    play(six);
    EXPECT_FALSE(ball.flameIsOn());
    EXPECT_EQ(ball.flameTrail().parent(), nullptr);
    // Samples every third pixel both ways, 50 by 50 points on the 150 pixel canvas, and stops at
    // the first one still coloured.
    for (int y = 0; y < BallFlame::SIZE; y += 3) {
        for (int x = 0; x < BallFlame::SIZE; x += 3)
            ASSERT_EQ(ball.flameTrail().canvas().getPixel32(x, y), 0u) << x << ", " << y;
    }
}

// Ending is silent when no path runs, so the call before play() and the second one after it add
// nothing. The later tick shows that a stopped path does not signal its end again.
TEST_F(BallAnimatorTest, EndPlaybackSignalsOnlyWhenAPathRuns)
{
    ball.endPlayback();
    EXPECT_TRUE(heard.empty());

    play({ frame(0, 0, 10), frame(1, 10, 10) });
    ball.flameOn();
    ball.endPlayback();
    ball.endPlayback();
    EXPECT_EQ(heard, (std::vector<std::string> { "timelineComplete" }));
    EXPECT_FALSE(ball.running);
    EXPECT_EQ(ball.ballSprite().parent(), nullptr);
    EXPECT_EQ(ball.shadowSprite().parent(), nullptr);
    EXPECT_EQ(ball.flameTrail().parent(), nullptr);
    tick.dispatch(0.5);
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace
