/*
 * Checks which layers a TV shows and when its sequences report their end, on a clock that the
 * tests advance frame by frame. A TV keeps its background at index 0, a still or the face, with a
 * result above it and a smash on top. Timed results, animated results and face sequences share one
 * run, so starting one replaces the one under way, and the fixture notes the clock time at each
 * end reported. Those times are compared exactly where the frame length settles them.
 */
#include "display/TVAnimatorLeft.h"
#include "display/TVAnimatorRight.h"
#include "display/VaridovuzeAnimator.h"

#include "SceneFixture.h"

#include "art/ArtCatalogue.h"
#include "art/scene/tv/ShotScore.h"
#include "art/scene/tv/TVSmashed.h"
#include "art/scene/tv/TvFace.h"
#include "art/scene/tv/TvImages.h"
#include "art/scene/tv/VaridovuzeTv.h"
#include "config/Constant.h"
#include "config/Strokes.h"
#include "engine/display/FramePacking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zorvath;
using namespace zorvath_display_test;

class TVAnimatorTest : public testing::Test {
protected:
    // Each test starts with a still on the TV, so faceShown() gives null until something brings up
    // the face.
    TVAnimatorTest()
    {
        done = tv.animationComplete.connect([this] { completions.push_back(scene.clock.getTimer()); });
        tv.showStatic("welcome");
    }

    // The layer at an index, as the art it shows.
    template <typename Art> Art* layer(int index) const
    {
        // Null both when there is no such layer and when it shows another kind of art, so a test
        // can check for either with one call.
        return index < tv.numChildren() ? dynamic_cast<Art*>(tv.getChildAt(index)) : nullptr;
    }
    [[nodiscard]] art::VaridovuzeTv* faceShown() const { return dynamic_cast<art::VaridovuzeTv*>(tv.backgroundArt()); }
    [[nodiscard]] std::string label(const platform::TimelineClip& clip) const
    {
        // A clip without a label gives an empty string, which matches none of the names compared
        // with here.
        return clip.currentLabel().value_or("");
    }

    // Declared before the TV, which takes its tick from it on construction.
    SceneTicks scene;
    TVAnimatorRight tv { scene.fixedTick() };
    std::vector<std::int64_t> completions;
    platform::Connection done;
};

TEST_F(TVAnimatorTest, TimedStillResultShowsForOneSecond)
{
    tv.showScoreStaticTimed(Strokes::RESULT_OUT_CODE, false);
    auto* result = layer<art::ShotScore>(1);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(label(*result), "static");
    EXPECT_EQ(label(result->scoreHolder()), "out");

    // A frame lasts 10 ms here, so 99 frames end at 990 ms, just short of the second, and the next
    // one reaches 1000.
    scene.frames(99);
    EXPECT_TRUE(completions.empty());
    scene.frames(1);
    EXPECT_EQ(completions, std::vector<std::int64_t> { 1000 });
    EXPECT_EQ(tv.numChildren(), 1);
}

TEST_F(TVAnimatorTest, ResultCodesPickTheirLabelAndGoldPicksTheGoldNumbers)
{
    const std::pair<int, const char*> codes[] { { 2, "two" }, { 3, "three" }, { 4, "four" }, { 6, "six" },
        { Strokes::RESULT_OUT_CODE, "out" } };
    for (const auto& [code, name] : codes) {
        tv.showScoreStatic(code, false);
        EXPECT_EQ(label(layer<art::ShotScore>(1)->scoreHolder()), name);
    }
    auto* red = layer<art::ShotScore>(1);
    tv.showScoreStatic(7, true);
    auto* gold = layer<art::ShotScore>(1);
    EXPECT_NE(gold, red);
    // The gold numbers take the place of the red ones and are not stacked on them: still one
    // background and one result.
    EXPECT_EQ(tv.numChildren(), 2);
    tv.removeScore();
    EXPECT_EQ(tv.numChildren(), 1);
}

TEST_F(TVAnimatorTest, AnimatedResultPlaysOnceAndLeaves)
{
    tv.showScore(6, true);
    auto* result = layer<art::ShotScore>(1);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->currentFrame(), 1);
    scene.framesUntil([this] { return !completions.empty(); });
    // Frame 20 of 20 at 30 fps.
    EXPECT_EQ(completions, std::vector<std::int64_t> { 640 });
    EXPECT_EQ(result->currentFrame(), art::ShotScore::FRAMES);
    EXPECT_EQ(tv.numChildren(), 1);
}

TEST_F(TVAnimatorTest, ASecondResultWithinTheSecondRestartsIt)
{
    tv.showScoreStaticTimed(4, false);
    scene.frames(50);
    tv.showScoreStaticTimed(6, true);
    EXPECT_EQ(scene.fixedTick().numListeners(), 1u);
    scene.frames(150);
    // The second result starts at 500 ms and ends a full second later. The first would have ended
    // at 1000, and the 2000 ms played leave room for that to show.
    EXPECT_EQ(completions, std::vector<std::int64_t> { 1500 });
}

// One run slot: the intro's zoom after a result still on show ends with the zoom, not the result.
TEST_F(TVAnimatorTest, AFaceSequenceCancelsTheResultUnderWay)
{
    tv.showScoreStaticTimed(6, false);
    scene.frames(50);
    tv.bowloZoomIn();
    EXPECT_EQ(tv.numChildren(), 1);
    ASSERT_NE(faceShown(), nullptr);
    EXPECT_EQ(faceShown()->currentFrame(), 1);

    // Plays on to 1500 ms, past the 1000 ms at which the cancelled result was due, so a second end
    // would be noticed. The zoom starts at 500 ms and takes 333.3, which the 10 ms ticks round up
    // to 340.
    scene.frames(100);
    // The zoom covers frames 1 to 11: 10 / 30 s.
    EXPECT_EQ(completions, std::vector<std::int64_t> { 840 });
    EXPECT_EQ(label(*faceShown()), "freeze");
}

TEST_F(TVAnimatorTest, ARestartedSequenceReplacesTheOneUnderWay)
{
    tv.bowloZoomIn();
    scene.frames(5);
    tv.bowloZoomIn();
    scene.frames(100);
    EXPECT_EQ(completions.size(), 1u);
    // Restarted after 5 frames, 50 ms, and then run in full. Had the first zoom carried on, an end
    // would stand at 340.
    EXPECT_EQ(completions[0], 50 + 340);
}

TEST_F(TVAnimatorTest, TheIntroSequenceRunsZoomCloseOpenZoomOut)
{
    tv.setVaridovuzeExpression("frown");
    tv.bowloZoomIn();
    scene.framesUntil([this] { return completions.size() == 1; });
    tv.bowloCloseEye();
    auto& face = faceShown()->face();
    EXPECT_EQ(label(face), "closing");
    scene.framesUntil([this] { return completions.size() == 2; });
    EXPECT_EQ(label(face), "closed");
    EXPECT_EQ(face.currentFrame(), art::TvFace::CLOSED_FRAME);
    tv.bowloOpenEye();
    scene.framesUntil([this] { return completions.size() == 3; });
    // Closing the eye replaced the label, yet the expression set at the start was remembered and
    // returns as the eye opens.
    EXPECT_EQ(label(face), "frown");
    tv.bowloZoomOut();
    scene.framesUntil([this] { return completions.size() == 4; });
    EXPECT_EQ(faceShown()->currentFrame(), art::VaridovuzeTv::FRAMES);
    EXPECT_EQ(label(face), "frown");

    const std::int64_t closeTime = completions[1] - completions[0];
    EXPECT_GE(closeTime, art::TvFace::CLOSING_FRAMES * 1000 / 30);
    // The ticks fall every 10 ms, so the end may come up to two of them after the exact time, but
    // not before it.
    EXPECT_LT(closeTime, art::TvFace::CLOSING_FRAMES * 1000 / 30 + 20);
}

TEST_F(TVAnimatorTest, TheEyeClosesInStepWithTheMachine)
{
    engine::FramePacking packing;
    VaridovuzeAnimator machine(scene.fixedTick(), scene.sounds, packing);
    auto closingArt = art::ArtCatalogue::standard().create("VaridovuzeFaceClosing");
    machine.face.prepareClips(
        { { "closingfast", dynamic_cast<platform::TimelineClip*>(closingArt.get()) } }, 30, 0.25, 0.25);
    // Zero stands for not closed yet, as the closing cannot end at the time at which the clock
    // starts.
    std::int64_t machineClosed = 0;
    auto heard = machine.face.animationComplete.connect([&] { machineClosed = scene.clock.getTimer(); });

    machine.closeEye();
    tv.bowloCloseEye();
    scene.framesUntil([&] { return machineClosed > 0 && !completions.empty(); });
    ASSERT_GT(machineClosed, 0);
    ASSERT_EQ(completions.size(), 1u);
    // One frame at 30 fps and one tick: 33 + 10 = 43 ms apart at most.
    EXPECT_LE(std::abs(completions[0] - machineClosed), 1000 / 30 + 10);
}

// After a random-pace level the machine's eye is shut already: its closing ends at once, and the
// TVs' must not open the eye to close it again.
TEST_F(TVAnimatorTest, AnEyeShutAlreadyStaysShutThroughTheClosing)
{
    tv.setVaridovuzeExpression("closed");
    tv.bowloZoomIn();
    scene.framesUntil([this] { return completions.size() == 1; });
    auto& face = faceShown()->face();
    tv.bowloCloseEye();
    EXPECT_EQ(label(face), "closed");
    scene.frames(1);
    // The closing still reports its end, one frame later, so whoever waits for it can go on.
    EXPECT_EQ(completions.size(), 2u);
    EXPECT_EQ(label(face), "closed");
    EXPECT_EQ(face.currentFrame(), art::TvFace::CLOSED_FRAME);
}

TEST_F(TVAnimatorTest, FaceSequencesEndSilentlyOffThePlainFace)
{
    tv.gotoBlackout();
    tv.bowloZoomIn();
    scene.frames(1);
    EXPECT_EQ(scene.fixedTick().numListeners(), 0u);
    tv.restoreFromBlackout();

    tv.bowloCloseEye();
    scene.frames(5);
    // A still replaces the face halfway through the closing. The sequence stops without reporting
    // an end and does not resume when the face returns.
    tv.showStatic("evileye");
    scene.frames(5);
    tv.showVaridovuze();
    scene.frames(100);
    EXPECT_TRUE(completions.empty());
    EXPECT_NE(label(faceShown()->face()), "closed");
}

TEST_F(TVAnimatorTest, BlackoutSwapsTheFaceShownAtTheSameExpression)
{
    tv.setVaridovuzeSpeed(Constant::SPEED_SLOW);
    tv.setVaridovuzeExpression("sinister");
    tv.showVaridovuze();
    auto* plain = faceShown();
    tv.gotoBlackout();
    auto* black = faceShown();
    ASSERT_NE(black, nullptr);
    EXPECT_NE(black, plain);
    EXPECT_EQ(label(black->face()), "sinister");
    EXPECT_EQ(black->face().eyeColour().colorTransform(), Constant::COLOR_TRANSFORM_BOWLO_SLOW);

    tv.setVaridovuzeSpeed(Constant::SPEED_RANDOM);
    // Setting the random pace leaves the eye in the colour of the slow one.
    EXPECT_EQ(black->face().eyeColour().colorTransform(), Constant::COLOR_TRANSFORM_BOWLO_SLOW);
    tv.restoreFromBlackout();
    // The very same face object comes back, not a new one with the same look.
    EXPECT_EQ(faceShown(), plain);
}

TEST_F(TVAnimatorTest, AnExpressionSetUnderAStillShowsWithTheFace)
{
    tv.showStatic("goldenball");
    EXPECT_EQ(label(*layer<art::TvImages>(0)), "goldenball");
    // The face is not on show at this point, so the expression has to be kept until it is.
    tv.setVaridovuzeExpression("surprised");
    tv.showVaridovuze();
    EXPECT_EQ(label(faceShown()->face()), "surprised");
}

TEST_F(TVAnimatorTest, SmashPlaysOnTopOfALaterResult)
{
    tv.smashTv();
    tv.showScoreStatic(4, false);
    // Background, result, smash: the result was added later but goes in beneath the smash. After
    // the smash has played out, the result stays, as it has no time limit, and neither of them
    // reports an end.
    ASSERT_EQ(tv.numChildren(), 3);
    EXPECT_NE(layer<art::TVSmashed>(2), nullptr);
    scene.frames(200);
    EXPECT_EQ(tv.numChildren(), 2);
    EXPECT_TRUE(completions.empty());

    // Only the left TV's smash is mirrored.
    TVAnimatorLeft left(scene.fixedTick());
    left.smashTv();
    tv.smashTv();
    auto* leftSmash = dynamic_cast<art::TVSmashed*>(left.getChildAt(left.numChildren() - 1));
    // The result shown earlier is still on this TV, so the smash is found by counting from the top
    // and not at a fixed index.
    auto* rightSmash = layer<art::TVSmashed>(tv.numChildren() - 1);
    ASSERT_NE(leftSmash, nullptr);
    ASSERT_NE(rightSmash, nullptr);
    EXPECT_EQ(leftSmash->scaleX(), -1);
    EXPECT_EQ(rightSmash->scaleX(), 1);
}

TEST_F(TVAnimatorTest, RemovingATimedResultStillEndsItsSecond)
{
    tv.showScoreStaticTimed(2, false);
    // Takes the picture away but not the run behind it, so the end still comes at 1000 ms for
    // whoever is waiting. Starting a face sequence, in contrast, cancels the run.
    tv.removeScore();
    EXPECT_EQ(tv.numChildren(), 1);
    scene.frames(100);
    EXPECT_EQ(completions, std::vector<std::int64_t> { 1000 });
}

} // namespace
