/*
 * Checks the stadium's searchlights and the tiers' banner, both driven by the fixed tick of a
 * manual clock. The searchlight tests read the four beams' frame numbers and also compare rendered
 * images with the beam art drawn by hand. The tiers tests look at the base and the clip above it,
 * the texts inside that clip and the number of completion signals. Frame counts are turned into
 * time throughout, so changing a clip's length or rate affects the expected numbers.
 */
#include "display/AnimatedTiers.h"
#include "display/SearchlightAnimator.h"

#include "SceneFixture.h"

#include "art/scene/stadium/AnimatedTiersAnimation.h"
#include "art/scene/stadium/SearchlightBeam.h"
#include "art/scene/stadium/Searchlights.h"
#include "platform/Bitmap.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"
#include "support/ImageDifference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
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
        // The beams are looked up by name, so the result is always in the order light1 to light4,
        // whatever their child order.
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
    // The parentheses matter: they make four copies of `middle`, where braces would make a list of
    // the two numbers.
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
    // 11 frames of 20 ms are 0.22 s, which at 30 per second is 6.6 steps: six whole ones, from
    // frame 1 to frame 7.
    EXPECT_EQ(beamFrames(), std::vector<int>(4, 7));
    // Frame 61 comes at 2 s and starts the sweep again from frame 1.
    const int frames = 11 + scene.framesUntil([this] { return beamFrames()[0] == 1; }, 200, 20);
    // 2 s in steps of 20 ms is 100 frames; one more is allowed for rounding. The 11 frames already
    // run also matter to the wait, which would otherwise find frame 1 at once and stop.
    EXPECT_GE(frames, 100);
    EXPECT_LE(frames, 101);
    scene.frames(2, 20);
    // 40 ms is 1.2 steps, so each beam has moved on by one frame.
    EXPECT_EQ(beamFrames(), std::vector<int>(4, 2));
    EXPECT_TRUE(searchlights.playing);
}

// Still, the beams are their vector art in their pose at the size drawn, each placed on the
// nearest whole pixel (within the rounding of painting their colour through an image of them);
// sweeping, they are the vector art where it stands.
TEST_F(SearchlightAnimatorTest, StillBeamsAreTheirArtOnWholePixelsAndASweepIsTheArtItself)
{
    constexpr int WIDTH = 480;
    constexpr int HEIGHT = 270;
    platform::Stage stage(WIDTH, HEIGHT);
    // Noise makes the picture differ from pixel to pixel, and the fixed seed repeats the same
    // image on every run.
    const auto background = zorvath_test_support::noiseImage(WIDTH, HEIGHT, 4242);
    platform::Bitmap backdrop(background);
    stage.addChild(backdrop);
    stage.addChild(searchlights);
    searchlights.setScaleX(0.55);
    searchlights.setScaleY(0.55);
    // Fractional positions make rounded and unrounded placement differ; with whole numbers the two
    // expected images could come out alike.
    searchlights.setX(240.3);
    searchlights.setY(140.6);
    // The beams drawn over the background at their place in the animator, rounded to whole pixels or not.
    auto drawn = [&](int frame, bool rounded) {
        auto image = std::make_unique<platform::BitmapData>(WIDTH, HEIGHT);
        image->copyPixels(*background, 0, 0, WIDTH, HEIGHT, 0, 0);
        for (const char* name : { "light1", "light2", "light3", "light4" }) {
            const auto& beam = dynamic_cast<const art::stadium::SearchlightBeam&>(*searchlights.getChildByName(name));
            // The beams are direct children of the animator and the animator of the stage, so
            // these two matrices give the whole placement.
            platform::Matrix m = searchlights.matrix().concat(beam.matrix());
            if (rounded) {
                // Only the translation is rounded; scale and any rotation keep their exact values.
                m.tx = std::round(m.tx);
                m.ty = std::round(m.ty);
            }
            image->draw(*beam.posedAt(frame), m, stage.quality());
        }
        return image;
    };
    platform::Renderer renderer;
    const int middle = SearchlightAnimator::middleFrameOf(art::stadium::Searchlights::FRAMES);
    searchlights.showMiddleFrame();
    const platform::BitmapData& still = renderer.render(stage);
    EXPECT_LE(zorvath_test_support::largestChannelDifference(still, *drawn(middle, true)), 3);
    // Guards the tolerance above: art at its unrounded place must differ by more than 3, or the
    // check before it would pass for beams in the wrong place.
    EXPECT_GT(zorvath_test_support::largestChannelDifference(still, *drawn(middle, false)), 3)
        << "the test sees where the beams were placed";

    searchlights.playFromStart();
    scene.frames(11, 20);
    // A sweep is compared exactly and without rounding. Frame 7 is where 0.22 s leads from frame
    // 1.
    EXPECT_TRUE(renderer.render(stage).equals(*drawn(7, false)));
    searchlights.showMiddleFrame();
    EXPECT_TRUE(renderer.render(stage).equals(still)) << "still again";
}

// A clip of one frame has no frame 0: its middle is its only frame.
TEST(SearchlightAnimator, TheMiddleFrameIsNeverBeforeTheFirst)
{
    EXPECT_EQ(SearchlightAnimator::middleFrameOf(1), 1);
    EXPECT_EQ(SearchlightAnimator::middleFrameOf(2), 1);
    // Integer division: 61 / 2 gives 30.
    EXPECT_EQ(SearchlightAnimator::middleFrameOf(61), 30);
}

// The tiers hold a base at child 0 and, once something is shown, a clip at child 1. Showing the
// still or the animated text changes which clip that is, so tests call clip() again after each
// switch.
class AnimatedTiersTest : public testing::Test {
protected:
    AnimatedTiersTest()
    {
        done = tiers.animationComplete.connect([this] { ++completions; });
    }

    // Collects one entry for each container directly inside the clip, so the size counts the
    // holders. An entry is null if the holder's "textField" is not a TextField.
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
    // Declared last and so destroyed first, before the tiers it is connected to and the counter
    // its callback changes.
    platform::Connection done;
};

TEST_F(AnimatedTiersTest, TextAndColourGoIntoEveryHolderOfBothClips)
{
    // Text and colour are set before either clip is shown, so both must pick them up: two holders
    // in the still clip, four in the animated one.
    tiers.setText("FAST BALL", 0xFFFFFF);
    tiers.setBackground(0xFFA500);
    tiers.showStatic();
    ASSERT_NE(clip(), nullptr);
    const auto stillFields = textFields(*clip());
    tiers.playFromStart();
    const auto animatedFields = textFields(*clip());
    EXPECT_EQ(stillFields.size(), 2u);
    EXPECT_EQ(animatedFields.size(), 4u);
    // Read after the switch to the animated clip, so the still clip's fields must outlive its time
    // on show.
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
    // The clip is hidden, not removed: clip() still finds it at child 1.
    EXPECT_FALSE(clip()->visible());
}

TEST_F(AnimatedTiersTest, ATimedPlayHidesOnceItsTimeHasPassed)
{
    // The time lies half a step between frames: 50 frames give 0.50 s and 51 give 0.51 s, so
    // rounding cannot decide which frame ends the play.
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
    // A pass over n frames has n - 1 steps between them.
    const double pass = (art::stadium::AnimatedTiersAnimation::FRAMES - 1) / AnimatedTiers::FRAME_RATE;
    tiers.playForTime(pass + 1);
    // Stops about half a second into the second pass, with the other half still to go. The next 60
    // frames reach about 1.1 s past the first pass, beyond the time asked for.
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
    // Starting the loop again is not a completion; the signal belongs to a timed play that runs
    // out.
    EXPECT_EQ(completions, 0);
}

} // namespace
