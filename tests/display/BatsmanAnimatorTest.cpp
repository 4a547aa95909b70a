/*
 * Plays small coded clips through a batsman animator and checks when it sounds the swish, signals
 * completion and goes back to its stance. The fixture prepares Stance, Wave and Cut0, and counts
 * completions and wickets through two connected signals. Tests then start an animation, send 10 ms
 * frames through the scene and read back which clip and frame is shown. HeadBlow has a clip but is
 * left unprepared until a test prepares it, so the same fixture also covers names the animator
 * does not have.
 */
#include "display/BatsmanAnimator.h"

#include "SceneFixture.h"
#include "engine/display/FramePacking.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace zorvath;
using namespace zorvath_display_test;

// Each clip has a code of its own, so a shown frame tells which clip is playing as well as how far
// it is: { CUT, 10 } is the shot's last frame.
constexpr int STANCE = 1;
constexpr int CUT = 2;
constexpr int WAVE = 3;
constexpr int HEAD_BLOW = 4;

class BatsmanAnimatorTest : public testing::Test {
protected:
    BatsmanAnimatorTest()
    {
        batsman.prepareClips({ { "Stance", &stance }, { "Wave", &wave } }, 24);
        batsman.prepareClips({ { "Cut0", &cut } }, 48);
        completes = batsman.animationComplete.connect([this] { ++completions; });
        wickets = batsman.hitWicket.connect([this] { ++hitWickets; });
    }

    [[nodiscard]] std::optional<CodedFrame> shown() const { return codedFrameOf(batsman); }
    // Plays a shot the way the game display does.
    void playShot(double rate, bool swish)
    {
        // The rate goes last because selecting an animation puts it back to 1; set before the
        // selection, it would be lost.
        batsman.playBatSound = swish;
        batsman.selectAnimation("Cut0").playFromStart();
        if (rate != 1)
            batsman.adjustRate(rate);
    }
    // Counts from the start of the test, so a test that plays several shots compares with the
    // count taken before each.
    [[nodiscard]] int swishes() const
    {
        const auto played = scene.soundsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), "HitMiss"));
    }

    SceneTicks scene;
    CodedClip stance { STANCE, 24, { { "tap", 10 }, { "lift", 20 } } };
    // Ten frames at 48 fps: the last one starts at 0.1875 s.
    CodedClip cut { CUT, 10 };
    // At 24 fps its last frame starts at 5/24 s, reached on the 21st tick.
    CodedClip wave { WAVE, 6 };
    CodedClip headBlow { HEAD_BLOW, 4 };
    engine::FramePacking packing;
    // Declared after the clips, whose addresses it is prepared with, and before the connections to
    // its signals, so destruction runs connections, animator, clips.
    BatsmanAnimator batsman { scene.fixedTick(), scene.sounds, packing };
    int completions { 0 };
    int hitWickets { 0 };
    platform::Connection completes;
    platform::Connection wickets;
};

TEST_F(BatsmanAnimatorTest, TheSwishFallsAtItsRateAdjustedTime)
{
    struct Case {
        double rate;
        int frameOfSwish;
    };
    // Frames of 10 ms: the first whose rate-adjusted time reaches 0.1875 s.
    for (const Case c : { Case { 1, 19 }, Case { 2, 10 }, Case { 0.5, 38 } }) {
        // At rate 0.5, 37 ticks give 0.185 s of animation and 38 give 0.19 s, so the swish falls
        // on the 38th. The 60 ticks afterwards show that it does not repeat; they end before the
        // one-second return to stance, which the next shot then cuts off.
        SCOPED_TRACE(c.rate);
        const int before = swishes();
        playShot(c.rate, true);
        scene.frames(c.frameOfSwish - 1);
        EXPECT_EQ(swishes(), before);
        scene.frames(1);
        EXPECT_EQ(swishes(), before + 1);
        scene.frames(60);
        EXPECT_EQ(swishes(), before + 1);
    }
}

TEST_F(BatsmanAnimatorTest, ASwishFromALabelPastItsTimePlaysOnTheFirstTick)
{
    batsman.playBatSound = true;
    // "lift" is frame 20 at 24 fps, about 0.79 s in and so past 0.1875 s. Starting there makes no
    // sound by itself; the tick does.
    batsman.selectAnimation("Stance").playFromLabel("lift");
    EXPECT_EQ(swishes(), 0);
    scene.frames(1);
    EXPECT_EQ(swishes(), 1);
}

TEST_F(BatsmanAnimatorTest, AShotReturnsToStanceOneSecondAfterItEnds)
{
    playShot(1, false);
    EXPECT_EQ(scene.framesUntil([this] { return completions > 0; }), 19);
    EXPECT_EQ(shown(), (CodedFrame { CUT, 10 }));
    scene.frames(99);
    EXPECT_EQ(shown(), (CodedFrame { CUT, 10 }));
    scene.frames(1);
    EXPECT_EQ(shown(), (CodedFrame { STANCE, 1 }));
    EXPECT_FALSE(batsman.playing);
    // Three more seconds bring no second completion, and once at rest the animator no longer
    // listens to the tick.
    scene.frames(300);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scene.fixedTick().numListeners(), 0u);
}

TEST_F(BatsmanAnimatorTest, AShotAtRateTwoTakesHalfItsLength)
{
    // At double rate the last frame is due after 0.09375 s, so on the tenth tick.
    playShot(2, false);
    EXPECT_EQ(scene.framesUntil([this] { return completions > 0; }), 10);
    EXPECT_EQ(batsman.rateAdjustment, 2);
    batsman.selectAnimation("Cut0");
    EXPECT_EQ(batsman.rateAdjustment, 1);
}

TEST_F(BatsmanAnimatorTest, StanceFromALabelAlsoReturnsToItsFirstFrame)
{
    batsman.selectAnimation("Stance").playFromLabel("tap");
    scene.framesUntil([this] { return completions > 0; });
    EXPECT_EQ(shown(), (CodedFrame { STANCE, 24 }));
    scene.frames(100);
    EXPECT_EQ(shown(), (CodedFrame { STANCE, 1 }));
}

TEST_F(BatsmanAnimatorTest, ANewSelectionWithinTheSecondKeepsTheNewAnimation)
{
    playShot(1, false);
    scene.framesUntil([this] { return completions > 0; });
    // Half of the second has gone when Wave starts. The 200 ticks after its end run well past the
    // shot's return time, and also past a second from Wave's own end: Wave keeps its last frame.
    scene.frames(50);
    batsman.selectAnimation("Wave").playFromStart();
    scene.framesUntil([this] { return completions > 1; });
    scene.frames(200);
    EXPECT_EQ(shown(), (CodedFrame { WAVE, 6 }));
}

TEST_F(BatsmanAnimatorTest, AnAnimationNeverPreparedDoesNothingAtAll)
{
    playShot(2, false);
    // Stops in mid-shot, at about 0.08 s of animation time, so a stray restart, rate change or
    // stop would show.
    scene.frames(4);
    const auto before = shown();
    const double time = batsman.animationTime;

    for (const char* name : { "HeadBlow", "Celebrate", "Sad" }) {
        batsman.selectAnimation(name).playFromStart();
        batsman.selectAnimation(name).showFirstFrame();
    }
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(batsman.animationTime, time);
    EXPECT_EQ(batsman.rateAdjustment, 2);
    EXPECT_TRUE(batsman.playing);
}

TEST_F(BatsmanAnimatorTest, APreparedHeadBlowSignalsAWicketAndStays)
{
    batsman.prepareClips({ { "HeadBlow", &headBlow } }, 48);
    batsman.selectAnimation("HeadBlow").playFromStart();
    scene.framesUntil([this] { return completions > 0; });
    EXPECT_EQ(hitWickets, 1);
    scene.frames(200);
    EXPECT_EQ(shown(), (CodedFrame { HEAD_BLOW, 4 }));

    // A shot that completes afterwards adds no wicket, so the signal belongs to the head blow and
    // not to completion in general.
    playShot(1, false);
    scene.framesUntil([this] { return completions > 1; });
    EXPECT_EQ(hitWickets, 1);
}

} // namespace
