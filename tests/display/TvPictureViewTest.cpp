#include "display/TvPictureView.h"
#include "display/TVAnimatorLeft.h"
#include "display/TVAnimatorRight.h"

#include "SceneFixture.h"

#include "config/Constant.h"
#include "platform/BitmapData.h"
#include "platform/Renderer.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

using namespace zorvath;
using namespace zorvath_display_test;

struct Difference {
    int largest { 0 };
    int pixels { 0 };
};

Difference compare(const platform::BitmapData& a, const platform::BitmapData& b)
{
    Difference difference;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const std::uint32_t p = a.getPixel32(x, y);
            const std::uint32_t q = b.getPixel32(x, y);
            int most = 0;
            for (const int shift : { 0, 8, 16, 24 })
                most = std::max(
                    most, std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)));
            difference.largest = std::max(difference.largest, most);
            difference.pixels += most > 0 ? 1 : 0;
        }
    }
    return difference;
}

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
        const Difference difference = compare(composed, expected);
        // Only soft edges may round another way, and by a shade.
        EXPECT_LE(difference.largest, 2) << when;

        EXPECT_LT(difference.pixels, stage.stageWidth() * stage.stageHeight() / 50) << when;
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
        EXPECT_GT(compare(before, after).pixels, 0) << what << " shows";
        expectTheArtsPixels(what);
        before.draw(after, {}, platform::RenderQuality::high);
    }
}

} // namespace
