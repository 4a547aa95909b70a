#include "display/TvPictureView.h"
#include "display/TVAnimatorLeft.h"
#include "display/TVAnimatorRight.h"

#include "SceneFixture.h"
#include "support/ImageDifference.h"

#include "config/Constant.h"
#include "platform/BitmapData.h"
#include "platform/Renderer.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/TimelineClip.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace zorvath;
using namespace zorvath_display_test;

// Both TVs on a stage at a scale and a place off whole pixels, composed by the renderer as the
// game does, beside the machine's vector art drawn straight onto the same backdrop.
class TvPictureViewTest : public testing::Test {
protected:
    TvPictureViewTest()
    {
        for (TVAnimator* tv : { static_cast<TVAnimator*>(&left), static_cast<TVAnimator*>(&right) }) {
            tv->setScaleX(1.37);
            tv->setScaleY(1.37);
            tv->setX(480.3);
            tv->setY(245.6);
            tv->showVaridovuze();
            tv->setVaridovuzeSpeed(Constant::SPEED_FAST);
            stage.addChild(*tv);
        }
        stage.setColor(0x305070);
    }

    // The stage as composed, and as the art drawn itself would show it.
    void expectTheArtsPixels(const std::string& when)
    {
        const platform::BitmapData& composed = renderer.render(stage);
        platform::BitmapData expected(stage.stageWidth(), stage.stageHeight(), 0xFF305070);
        for (TVAnimator* tv : { static_cast<TVAnimator*>(&left), static_cast<TVAnimator*>(&right) }) {
            const platform::DisplayObject& art = *tv->backgroundArt();
            expected.draw(art, tv->concatenatedMatrix().concat(art.matrix()), stage.quality());
        }
        // Only soft edges may round another way, and by a shade.
        EXPECT_LE(zorvath_test_support::largestChannelDifference(composed, expected), 2) << when;

        EXPECT_LT(
            zorvath_test_support::differingPixels(composed, expected), stage.stageWidth() * stage.stageHeight() / 50)
            << when;
    }

    // Frames at 60 a second until both TVs' sequence is over, each compared.
    void playSequence(const std::string& name, const std::function<void()>& start)
    {
        bool done = false;
        auto ended = right.animationComplete.connect([&] { done = true; });
        start();
        for (int frame = 0; frame < 120 && !done; ++frame) {
            scene.frames(1, 17);
            expectTheArtsPixels(name + " frame " + std::to_string(frame));
        }
        EXPECT_TRUE(done) << name;
    }

    // A level's opening: zoom in, the eye closing, a new pace while it is shut, the eye opening
    // and the zoom out with a new expression.
    void playOpening(int pace)
    {
        playSequence("zoom in", [&] {
            left.bowloZoomIn();
            right.bowloZoomIn();
        });
        playSequence("eye closing", [&] {
            left.bowloCloseEye();
            right.bowloCloseEye();
        });
        for (TVAnimator* tv : { static_cast<TVAnimator*>(&left), static_cast<TVAnimator*>(&right) })
            tv->setVaridovuzeSpeed(pace);
        playSequence("eye opening", [&] {
            left.bowloOpenEye();
            right.bowloOpenEye();
        });
        for (TVAnimator* tv : { static_cast<TVAnimator*>(&left), static_cast<TVAnimator*>(&right) })
            tv->setVaridovuzeExpression(Constant::BOWLO_FRAME_SINISTER);
        playSequence("zoom out", [&] {
            left.bowloZoomOut();
            right.bowloZoomOut();
        });
    }

    [[nodiscard]] const TvPictureView& picture(const TVAnimator& tv) const
    {
        return dynamic_cast<const TvPictureView&>(*tv.getChildAt(0));
    }

    SceneTicks scene;
    TVAnimatorLeft left { scene.fixedTick() };
    TVAnimatorRight right { scene.fixedTick() };
    platform::Stage stage { 960, 150 };
    platform::Renderer renderer;
};

TEST_F(TvPictureViewTest, EveryFrameOfALevelsOpeningShowsTheArtsPixels)
{
    expectTheArtsPixels("the still face");
    playOpening(Constant::SPEED_SLOW);
}

// The face's poses are rendered once: a later opening through the same poses draws every frame
// from the images made in the first.
TEST_F(TvPictureViewTest, ASecondOpeningThroughTheSamePosesMakesNoImage)
{
    playOpening(Constant::SPEED_FAST);
    for (TVAnimator* tv : { static_cast<TVAnimator*>(&left), static_cast<TVAnimator*>(&right) })
        tv->setVaridovuzeExpression(Constant::BOWLO_FRAME_STRAIGHT);
    const std::size_t made = picture(right).imagesKept();
    EXPECT_GT(made, 20U) << "a shot and a face for each pose";
    playOpening(Constant::SPEED_FAST);
    EXPECT_EQ(picture(right).imagesKept(), made);
    EXPECT_EQ(picture(left).imagesKept(), made);
}

// What changes the picture without a sequence shows at once: a new pace tints the eye, a new
// expression, the blackout's darker face and back.
TEST_F(TvPictureViewTest, AChangeOfTheStillFaceShowsAtOnce)
{
    const struct {
        const char* what;
        std::function<void(TVAnimator&)> change;
    } changes[] = {
        { "a slow pace", [](TVAnimator& tv) { tv.setVaridovuzeSpeed(Constant::SPEED_SLOW); } },
        { "a frown", [](TVAnimator& tv) { tv.setVaridovuzeExpression("frown"); } },
        { "the blackout", [](TVAnimator& tv) { tv.gotoBlackout(); } },
        { "a medium pace in the dark", [](TVAnimator& tv) { tv.setVaridovuzeSpeed(Constant::SPEED_MEDIUM); } },
        { "the lights back", [](TVAnimator& tv) { tv.restoreFromBlackout(); } },
    };
    platform::BitmapData before(stage.stageWidth(), stage.stageHeight());
    before.draw(renderer.render(stage), {}, platform::RenderQuality::high);
    for (const auto& [what, change] : changes) {
        change(left);
        change(right);
        platform::BitmapData after(stage.stageWidth(), stage.stageHeight());
        after.draw(renderer.render(stage), {}, platform::RenderQuality::high);
        EXPECT_GT(zorvath_test_support::differingPixels(before, after), 0) << what << " shows";
        expectTheArtsPixels(what);
        before.draw(after, {}, platform::RenderQuality::high);
    }
}

// Drawing a new shot hides the face while the shot's image is made: a face hidden before stays
// hidden after.
TEST(TvPictureViewFace, AHiddenFaceStaysHiddenWhenANewShotIsDrawn)
{
    platform::DisplayObjectContainer art;
    platform::Shape screen;
    screen.graphics().fillRect(0, 0, 40, 30, 0x203040);
    platform::TimelineClip face;
    platform::Shape eye;
    eye.graphics().fillRect(10, 10, 8, 8, 0xFF0000);
    face.addChild(eye);
    art.addChild(screen);
    art.addChild(face);
    face.setVisible(false);
    TvPictureView view { art, face };
    platform::Stage stage { 64, 48 };
    stage.addChild(view);
    platform::Renderer renderer;

    for (const double x : { 0.0, 5.0 }) {
        screen.setX(x);
        const platform::BitmapData& shown = renderer.render(stage);
        EXPECT_FALSE(face.visible()) << "shot at " << x;
        EXPECT_NE(shown.getPixel32(14 + static_cast<int>(x), 14) & 0xFFFFFF, 0xFF0000U) << "shot at " << x;
    }
}

} // namespace
