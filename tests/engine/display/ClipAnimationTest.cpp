/*
 * Drives clip players with hand-made ticks and checks which frame they show, when they end and
 * what their listeners see. Time moves only through tick.dispatch(seconds), so an expected frame
 * follows from the time played: floor(time * rate) + 1, with the last frame due at (frames - 1) /
 * rate. The fixture plays a 15-frame clip at 15 frames a second and counts completions through a
 * listener connected before those of the tests. A player listens to the tick while it plays and
 * has to leave it when it ends or is destroyed.
 */
#include "engine/display/ClipAnimation.h"
#include "engine/display/ClipAndFrameRate.h"
#include "engine/display/ClipMultiAnimation.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using platform::Signal;
using platform::TimelineClip;

namespace {

class ClipAnimationTest : public ::testing::Test {
protected:
    ClipAnimationTest()
    {
        player.prepareClip(clip, 15);
        counting = player.animationComplete.connect([this] {
            ++completes;
            playingWhenComplete = player.playing;
        });
    }

    void ticks(int count, double seconds)
    {
        for (int i = 0; i < count; ++i)
            tick.dispatch(seconds);
    }

    // The tick and the clip are declared before the player, so they are destroyed after it.
    Signal<double> tick;
    TimelineClip clip { 15, { { "middle", 6 } } };
    ClipAnimation player { tick };
    int completes { 0 };
    // Starts true, so the later check for false also fails when the listener never ran.
    bool playingWhenComplete { true };
    platform::Connection counting;
};

} // namespace

TEST_F(ClipAnimationTest, PreparationHoldsTheClipWithoutPointerInput)
{
    EXPECT_EQ(clip.parent(), &player);
    EXPECT_FALSE(player.mouseEnabled());
    EXPECT_FALSE(player.mouseChildren());
    EXPECT_FALSE(clip.mouseEnabled());
    EXPECT_FALSE(clip.mouseChildren());
    EXPECT_EQ(tick.numListeners(), 0u);
}

// The last frame is due at 14/15 s, about 0.933. Ten ticks make 0.5 s, or 7.5 frames, so frame 8
// shows; eighteen make 0.9 s, frame 14; the nineteenth, at 0.95 s, is the first past the end.
TEST_F(ClipAnimationTest, PlayEndsAtTheFirstTickReachingTheLastFrame)
{
    player.playFromStart();
    EXPECT_EQ(clip.currentFrame(), 1);
    ticks(10, 0.05);
    EXPECT_EQ(clip.currentFrame(), 8);
    ticks(8, 0.05);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(clip.currentFrame(), 14);
    ticks(1, 0.05);
    EXPECT_EQ(clip.currentFrame(), 15);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(playingWhenComplete);
    EXPECT_EQ(tick.numListeners(), 0u);
    EXPECT_TRUE(clip.visible());
}

// A clip that redraws its picture on each pose, as the vector clips do.
class PosingClip : public TimelineClip {
public:
    PosingClip()
        : TimelineClip(6)
    { }
    std::vector<int> posed;

protected:
    void poseFrame(int frame) override { posed.push_back(frame); }
};

TEST(ClipAnimation, SlowerThanTheTickPosesEachFrameOnce)
{
    Signal<double> tick;
    PosingClip clip;
    ClipAnimation player { tick };
    player.prepareClip(clip, 15);
    // Frame 6 is due at 1/3 s, about 20 ticks, so the limit of 30 matters only if the play fails
    // to end.
    player.playFromStart();
    // 60 ticks a second: each frame of the clip holds for four of them.
    for (int i = 0; i < 30 && player.playing; ++i)
        tick.dispatch(1.0 / 60);
    EXPECT_EQ(clip.posed, (std::vector<int> { 1, 2, 3, 4, 5, 6 }));

    // Played again from the start, or shown at a frame by hand, it is posed again.
    player.playFromStart();
    player.showLastFrame();
    EXPECT_EQ(clip.posed, (std::vector<int> { 1, 2, 3, 4, 5, 6, 1, 6 }));
}

TEST_F(ClipAnimationTest, LongTickIsCappedAtTheLastFrame)
{
    player.playFromLabel("middle");
    EXPECT_EQ(clip.currentFrame(), 6);
    // The first tick runs far past the end; the second finds the play over, so the count stays at
    // 1.
    ticks(2, 5);
    EXPECT_EQ(clip.currentFrame(), 15);
    EXPECT_EQ(completes, 1);
}

TEST_F(ClipAnimationTest, LoopingWrapsToExactlyZeroOnFrameOne)
{
    player.loop = true;
    player.playFromStart();
    // After 1 s the play is 1/15 s beyond the last frame's time. That rest is dropped: carried
    // over, it would show frame 2 here and frame 3 after the next 0.1 s.
    ticks(1, 0.5);
    ticks(1, 0.5);
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_TRUE(player.playing);
    ticks(1, 0.1);
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_EQ(completes, 0);
}

TEST_F(ClipAnimationTest, OneFrameClip)
{
    TimelineClip single(1);
    ClipAnimation one { tick };
    one.prepareClip(single, 30);
    int done = 0;
    auto connection = one.animationComplete.connect([&done] { ++done; });
    // The single frame is also the last, due at time 0, so the first tick ends the play however
    // short it is.
    one.playFromStart();
    ticks(1, 0.01);
    EXPECT_EQ(done, 1);
    one.loop = true;
    one.playFromStart();
    ticks(3, 0.01);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(one.playing);
}

TEST_F(ClipAnimationTest, ShowLastFrameDoesNotStop)
{
    player.showNothing();
    EXPECT_FALSE(clip.visible());
    player.showLastFrame();
    EXPECT_EQ(clip.currentFrame(), 15);
    EXPECT_TRUE(clip.visible());
    EXPECT_FALSE(player.playing);

    player.playFromStart();
    ticks(2, 0.1);
    // Changes the picture but not the time played: the next tick goes from 0.2 to 0.3 s and shows
    // frame 5. Seven more reach 1 s and complete the play.
    player.showLastFrame();
    EXPECT_EQ(clip.currentFrame(), 15);
    ticks(1, 0.1);
    EXPECT_EQ(clip.currentFrame(), 5);
    EXPECT_EQ(completes, 0);
    ticks(7, 0.1);
    EXPECT_EQ(completes, 1);
}

TEST_F(ClipAnimationTest, ShowLabelStopsOnTheLabelsFrame)
{
    player.playFromStart();
    player.showLabel("middle");
    EXPECT_EQ(clip.currentFrame(), 6);
    EXPECT_FALSE(player.playing);
    player.playFromLabel("middle");
    ticks(1, 0.2);
    // From frame 6 (time 1/3) on by 0.2 s gives time 8/15, frame 9.
    EXPECT_EQ(clip.currentFrame(), 9);
    // An unknown label neither stops the play nor moves the clip.
    player.showLabel("nowhere");
    EXPECT_TRUE(player.playing);
    EXPECT_EQ(clip.currentFrame(), 9);
}

TEST_F(ClipAnimationTest, CompleteListenerMayHideThePlayerAndStartAnother)
{
    TimelineClip otherClip(3);
    ClipAnimation other { tick };
    other.prepareClip(otherClip, 15);
    auto next = player.animationComplete.connect([&] {
        player.setVisible(false);
        // Started while the tick is still being dispatched, the other player must not be stepped
        // by that same tick, whose 1 s would carry its three frames to the end. Its first step is
        // the next one: 0.07 s is 1.05 frames, so frame 2.
        other.playFromStart();
    });
    player.playFromLabel("middle");
    ticks(1, 1);
    EXPECT_FALSE(player.visible());
    EXPECT_TRUE(other.playing);
    EXPECT_EQ(otherClip.currentFrame(), 1);
    ticks(1, 0.07);
    EXPECT_EQ(otherClip.currentFrame(), 2);
}

TEST_F(ClipAnimationTest, LoopingPlayerOffTheDisplayKeepsStepping)
{
    platform::DisplayObjectContainer root;
    root.addChild(player);
    player.loop = true;
    player.playFromStart();
    root.removeChild(player);
    ticks(1, 0.2);
    EXPECT_EQ(clip.currentFrame(), 4);
}

TEST(ClipAnimation, WithoutAClipOnlyShowNothingActs)
{
    Signal<double> tick;
    ClipMultiAnimation player { tick };
    player.showNothing();
    player.playFromStart();
    player.showFirstFrame();
    EXPECT_FALSE(player.playing);
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST(ClipAnimation, DestroyedWhilePlayingLeavesItsTick)
{
    Signal<double> tick;
    TimelineClip clip(4);
    {
        ClipAnimation player { tick };
        player.prepareClip(clip, 30);
        player.loop = true;
        player.playFromStart();
        EXPECT_EQ(tick.numListeners(), 1u);
    }
    EXPECT_EQ(tick.numListeners(), 0u);
}

TEST(ClipMultiAnimation, SelectionSwapsTheClipAndKeepsThePlay)
{
    Signal<double> tick;
    ClipMultiAnimation player { tick };
    TimelineClip animation(10);
    TimelineClip still(2);
    player.prepareClips({ { "animation", &animation }, { "still", &still } }, 15);
    EXPECT_EQ(animation.parent(), nullptr);
    EXPECT_FALSE(still.mouseEnabled());

    player.selectAnimation("animation").playFromStart();
    EXPECT_EQ(animation.parent(), &player);
    tick.dispatch(0.2);
    EXPECT_EQ(animation.currentFrame(), 4);

    // The current clip again: nothing changes.
    player.selectAnimation("animation");
    tick.dispatch(0.2);
    EXPECT_EQ(animation.currentFrame(), 7);

    // The play goes on, but its time begins again. Had the 0.4 s been kept, this clip, with its
    // last frame due at 1/15 s, would have shown frame 2 at the next tick.
    player.selectAnimation("still");
    EXPECT_EQ(animation.parent(), nullptr);
    EXPECT_EQ(still.parent(), &player);
    EXPECT_TRUE(player.playing);
    tick.dispatch(0.01);
    EXPECT_EQ(still.currentFrame(), 1);
    player.selectAnimation("never");
    EXPECT_EQ(still.parent(), &player);
}

TEST(ClipAndFrameRate, ContainerIsTheClipUnlessGiven)
{
    TimelineClip clip(3);
    platform::DisplayObjectContainer picture;
    const ClipAndFrameRate plain(clip, 30);
    const ClipAndFrameRate framed(clip, 30, &picture);
    EXPECT_EQ(plain.container, &clip);
    EXPECT_EQ(framed.container, &picture);
    EXPECT_EQ(framed.clip, &clip);
    EXPECT_EQ(framed.frameRate, 30);
}
