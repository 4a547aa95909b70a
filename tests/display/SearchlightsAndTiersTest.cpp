#include "display/AnimatedTiers.h"
#include "display/SearchlightAnimator.h"

#include "SceneFixture.h"

#include "art/scene/stadium/AnimatedTiersAnimation.h"
#include "art/scene/stadium/Searchlights.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zorvath;
using namespace zorvath_display_test;

class SearchlightAnimatorTest : public testing::Test {
protected:
    [[nodiscard]] std::vector<int> beamFrames() const
    {
        std::vector<int> frames;
        for (const char* name : { "light1", "light2", "light3", "light4" })
            frames.push_back(
                dynamic_cast<const platform::TimelineClip&>(*searchlights.getChildByName(name)).currentFrame());
        return frames;
    }

    SceneTicks scene;
    SearchlightAnimator searchlights { scene.fixedTick() };
};

TEST_F(SearchlightAnimatorTest, MiddleFrameIsStillAndNothingHides)
{
    const int middle = art::stadium::Searchlights::FRAMES / 2;
    searchlights.showMiddleFrame();
    EXPECT_EQ(beamFrames(), std::vector<int>(4, middle));
    EXPECT_TRUE(searchlights.visible());
    scene.frames(50);
    EXPECT_EQ(beamFrames(), std::vector<int>(4, middle));

    searchlights.showNothing();
    EXPECT_FALSE(searchlights.visible());
    EXPECT_FALSE(searchlights.playing);
}

TEST_F(SearchlightAnimatorTest, TheSweepLoopsAllFourBeamsTogether)
{
    searchlights.playFromStart();
    EXPECT_EQ(beamFrames(), std::vector<int>(4, 1));
    scene.frames(11, 20);
    EXPECT_EQ(beamFrames(), std::vector<int>(4, 7));
    // Frame 61 comes at 2 s and starts the sweep again from frame 1.
    const int frames = 11 + scene.framesUntil([this] { return beamFrames()[0] == 1; }, 200, 20);
    EXPECT_GE(frames, 100);
    EXPECT_LE(frames, 101);
    scene.frames(2, 20);
    EXPECT_EQ(beamFrames(), std::vector<int>(4, 2));
    EXPECT_TRUE(searchlights.playing);
}

// A clip of one frame has no frame 0: its middle is its only frame.
TEST(SearchlightAnimator, TheMiddleFrameIsNeverBeforeTheFirst)
{
    EXPECT_EQ(SearchlightAnimator::middleFrameOf(1), 1);
    EXPECT_EQ(SearchlightAnimator::middleFrameOf(2), 1);
    EXPECT_EQ(SearchlightAnimator::middleFrameOf(61), 30);
}

class AnimatedTiersTest : public testing::Test {
protected:
    AnimatedTiersTest()
    {
        done = tiers.animationComplete.connect([this] { ++completions; });
    }

    [[nodiscard]] std::vector<platform::TextField*> textFields(const platform::DisplayObjectContainer& clip) const
    {
        std::vector<platform::TextField*> fields;
        for (int i = 0; i < clip.numChildren(); ++i) {
            auto* holder = dynamic_cast<platform::DisplayObjectContainer*>(clip.getChildAt(i));
            if (holder != nullptr)
                fields.push_back(dynamic_cast<platform::TextField*>(holder->getChildByName("textField")));
        }
        return fields;
    }
    // The base and the clip shown above it.
    [[nodiscard]] platform::DisplayObject& base() const { return *tiers.getChildAt(0); }
    [[nodiscard]] platform::TimelineClip* clip() const
    {
        return tiers.numChildren() > 1 ? dynamic_cast<platform::TimelineClip*>(tiers.getChildAt(1)) : nullptr;
    }

    SceneTicks scene;
    AnimatedTiers tiers { scene.fixedTick() };
    int completions { 0 };
    platform::Connection done;
};

TEST_F(AnimatedTiersTest, TextAndColourGoIntoEveryHolderOfBothClips)
{
    tiers.setText("FAST BALL", 0xFFFFFF);
    tiers.setBackground(0xFFA500);
    tiers.showStatic();
    ASSERT_NE(clip(), nullptr);
    const auto stillFields = textFields(*clip());
    tiers.playFromStart();
    const auto animatedFields = textFields(*clip());
    EXPECT_EQ(stillFields.size(), 2u);
    EXPECT_EQ(animatedFields.size(), 4u);
    for (auto* field : stillFields) {
        EXPECT_EQ(field->text(), "FAST BALL");
        EXPECT_EQ(field->defaultTextFormat().color, 0xFFFFFFu);
    }
    for (auto* field : animatedFields)
        EXPECT_EQ(field->text(), "FAST BALL");
    EXPECT_EQ(base().colorTransform(), platform::ColorTransform::solid(0xFFA500));
}

TEST_F(AnimatedTiersTest, StillShowsTheFirstFrameAndNothingHidesTextAndBase)
{
    tiers.playFromStart();
    scene.frames(10);
    tiers.showStatic();
    EXPECT_FALSE(tiers.playing);
    EXPECT_EQ(clip()->currentFrame(), 1);
    EXPECT_TRUE(base().visible());
    tiers.showNothing();
    EXPECT_FALSE(base().visible());
    EXPECT_FALSE(clip()->visible());
}

TEST_F(AnimatedTiersTest, ATimedPlayHidesOnceItsTimeHasPassed)
{
    tiers.playForTime(0.505);
    scene.frames(50);
    EXPECT_TRUE(tiers.playing);
    scene.frames(1);
    EXPECT_FALSE(tiers.playing);
    EXPECT_FALSE(base().visible());
    EXPECT_EQ(completions, 1);
}

// The loop's restart keeps the time remaining.
TEST_F(AnimatedTiersTest, ATimedPlayLongerThanOnePassStillEnds)
{
    const double pass = (art::stadium::AnimatedTiersAnimation::FRAMES - 1) / AnimatedTiers::FRAME_RATE;
    tiers.playForTime(pass + 1);
    scene.frames(static_cast<int>(pass * 100) + 50);
    EXPECT_TRUE(tiers.playing);
    scene.frames(60);
    EXPECT_FALSE(tiers.playing);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimatedTiersTest, AnUntimedPlayLoopsUntilHidden)
{
    tiers.playFromStart();
    scene.frames(1000);
    EXPECT_TRUE(tiers.playing);
    EXPECT_EQ(completions, 0);
}

} // namespace
