#include "display/TvPictureView.h"
#include "display/TVAnimatorLeft.h"
#include "display/TVAnimatorRight.h"

#include "SceneFixture.h"
#include "support/ImageDifference.h"

#include "config/Constant.h"
#include "config/ScreenSize.h"
#include "platform/BitmapData.h"
#include "platform/Renderer.h"
#include "platform/Shape.h"
#include "platform/Stage.h"
#include "platform/TimelineClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>

namespace {

using namespace zorvath;
using namespace zorvath_display_test;

// Both TVs on a stage, composed by the renderer as the game does, beside the machine's vector
// art drawn straight onto the same backdrop.
class TvsOnStage {
public:
    static constexpr std::uint32_t BACKDROP = 0x305070;

    TvsOnStage(int width, int height)
        : stage { width, height }
    {
        stage.setColor(BACKDROP);
    }

    // Both TVs in `parent`, scaled and placed as one.
    void place(platform::DisplayObjectContainer& parent, double scale, double x, double y)
    {
        for (TVAnimator* tv : tvs()) {
            tv->setScaleX(scale);
            tv->setScaleY(scale);
            tv->setX(x);
            tv->setY(y);
            tv->showVaridovuze();
            tv->setVaridovuzeSpeed(Constant::SPEED_FAST);
            parent.addChild(*tv);
        }
    }

    [[nodiscard]] std::array<TVAnimator*, 2> tvs() { return { &left, &right }; }

    // The stage as composed, and as the art drawn itself would show it, over the pixels the TVs
    // touch.
    void expectTheArtsPixels(const std::string& when)
    {
        const platform::BitmapData& composed = renderer.render(stage);
        platform::Rect reach;
        for (TVAnimator* tv : tvs()) {
            const platform::DisplayObject& art = *tv->backgroundArt();
            reach = reach.united(tv->concatenatedMatrix().concat(art.matrix()).mapRect(art.getBounds()));
        }
        const int left = static_cast<int>(std::floor(reach.x)) - 2;
        const int top = static_cast<int>(std::floor(reach.y)) - 2;
        const int width = static_cast<int>(std::ceil(reach.right())) + 2 - left;
        const int height = static_cast<int>(std::ceil(reach.bottom())) + 2 - top;
        // Cairo draws a shape that reaches far beyond its surface a little otherwise near the
        // surface's edges (the face's brow by up to half a shade): the art is drawn whole, where
        // the TVs hang over the stage's edges too, and only then cut to the stage.
        platform::BitmapData whole(width, height, 0xFF000000 | BACKDROP);
        for (TVAnimator* tv : tvs()) {
            const platform::DisplayObject& art = *tv->backgroundArt();
            whole.draw(art,
                platform::Matrix::translation(-left, -top).concat(tv->concatenatedMatrix()).concat(art.matrix()),
                stage.quality());
        }
        platform::BitmapData expected(stage.stageWidth(), stage.stageHeight(), 0xFF000000 | BACKDROP);
        expected.draw(whole, platform::Matrix::translation(left, top), stage.quality());

        const int x0 = std::max(left, 0);
        const int y0 = std::max(top, 0);
        const platform::Rect compared { static_cast<double>(x0), static_cast<double>(y0),
            static_cast<double>(std::max(std::min(left + width, stage.stageWidth()) - x0, 0)),
            static_cast<double>(std::max(std::min(top + height, stage.stageHeight()) - y0, 0)) };
        // Only soft edges may round another way, and by a shade.
        EXPECT_LE(zorvath_test_support::largestChannelDifference(composed, expected, compared), 2) << when;
        EXPECT_LT(
            zorvath_test_support::differingPixels(composed, expected, compared), compared.width * compared.height / 50)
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
    void playOpening(int pace, std::string_view face = Constant::BOWLO_FRAME_SINISTER)
    {
        playSequence("zoom in", [&] {
            left.bowloZoomIn();
            right.bowloZoomIn();
        });
        playSequence("eye closing", [&] {
            left.bowloCloseEye();
            right.bowloCloseEye();
        });
        for (TVAnimator* tv : tvs())
            tv->setVaridovuzeSpeed(pace);
        playSequence("eye opening", [&] {
            left.bowloOpenEye();
            right.bowloOpenEye();
        });
        for (TVAnimator* tv : tvs())
            tv->setVaridovuzeExpression(face);
        playSequence("zoom out", [&] {
            left.bowloZoomOut();
            right.bowloZoomOut();
        });
    }

    [[nodiscard]] static const TvPictureView& picture(const TVAnimator& tv)
    {
        return dynamic_cast<const TvPictureView&>(*tv.getChildAt(0));
    }

    SceneTicks scene;
    TVAnimatorLeft left { scene.fixedTick() };
    TVAnimatorRight right { scene.fixedTick() };
    platform::Stage stage;
    platform::Renderer renderer;
};

// At a scale and a place off whole pixels.
class TvPictureViewTest : public testing::Test, public TvsOnStage {
protected:
    TvPictureViewTest()
        : TvsOnStage(960, 150)
    {
        place(stage, 1.37, 480.3, 245.6);
    }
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
    for (TVAnimator* tv : tvs())
        tv->setVaridovuzeExpression(Constant::BOWLO_FRAME_STRAIGHT);
    const std::size_t made = picture(right).imagesKept();
    EXPECT_GT(made, 20U) << "a shot and a face for each pose";
    playOpening(Constant::SPEED_FAST);
    EXPECT_EQ(picture(right).imagesKept(), made);
    EXPECT_EQ(picture(left).imagesKept(), made);
}

// The pictures of an opening made ahead, for the coming pace and the face it ends on: every
// frame of it shows the art's pixels with no image made while it plays, at every pace in turn
// (each a new colour of the eye) and when the eye stays shut.
TEST_F(TvPictureViewTest, AnOpeningMadeAheadMakesNoImageWhileItPlays)
{
    expectTheArtsPixels("the still face");
    const struct {
        int pace;
        const char* face;
    } openings[] = {
        { Constant::SPEED_SLOW, "sinister" },
        { Constant::SPEED_MEDIUM, "sinister" },
        { Constant::SPEED_FAST, "straight" },
        { Constant::SPEED_RANDOM, "closed" },
    };
    for (const auto& [pace, face] : openings) {
        for (TVAnimator* tv : tvs())
            tv->makeOpeningAhead(pace, std::string_view(face));
        for (TVAnimator* tv : tvs())
            picture(*tv).finishAhead();
        const std::size_t madeBefore = picture(left).imagesMadeWhenShown() + picture(right).imagesMadeWhenShown();
        playOpening(pace, face);
        EXPECT_EQ(picture(left).imagesMadeWhenShown() + picture(right).imagesMadeWhenShown(), madeBefore)
            << "pace " << pace;
    }
}

// A game left in the middle of an opening resets the TVs: the pictures still to come are not
// made, and those made are kept within the budget again.
TEST_F(TvPictureViewTest, AResetStopsMakingTheOpeningAheadAndKeepsItWithinTheBudget)
{
    expectTheArtsPixels("the still face");
    for (TVAnimator* tv : tvs())
        tv->makeOpeningAhead(Constant::SPEED_SLOW, std::string_view("sinister"));
    picture(left).finishAhead();
    const std::size_t ahead = picture(left).bytesKept();
    for (TVAnimator* tv : tvs())
        tv->reset();
    (void)renderer.render(stage);
    for (TVAnimator* tv : tvs()) {
        const std::size_t kept = picture(*tv).bytesKept();
        EXPECT_LT(kept, ahead / 2);
        picture(*tv).finishAhead();
        EXPECT_EQ(picture(*tv).bytesKept(), kept) << "nothing made after the reset";
    }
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

// On screens of every shape, the TVs placed as the game places them: in the display, which
// sits beyond the stage's sides on narrow screens, so the TVs hang over the stage's edges.
struct Screen {
    const char* shape;
    int width;
    int height;
};

class TvPictureViewOnScreen : public testing::TestWithParam<Screen>, public TvsOnStage {
protected:
    TvPictureViewOnScreen()
        : TvsOnStage(GetParam().width, GetParam().height)
    {
        ScreenSize::init(stage.stageWidth(), stage.stageHeight(), &stage);
        display.setX(ScreenSize::displayOffset.x);
        display.setY(ScreenSize::displayOffset.y);
        stage.addChild(display);
        place(display, ScreenSize::scale, ScreenSize::centre.x, ScreenSize::centre.y);
    }
    ~TvPictureViewOnScreen() override { ScreenSize::reset(); }

    platform::DisplayObjectContainer display;
};

TEST_P(TvPictureViewOnScreen, EveryFrameOfALevelsOpeningShowsTheArtsPixels)
{
    expectTheArtsPixels("the still face");
    playOpening(Constant::SPEED_MEDIUM);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TvPictureViewOnScreen,
    testing::Values(Screen { "four_by_three", 1024, 768 }, Screen { "four_by_three_large", 1600, 1200 },
        Screen { "sixteen_by_nine", 1280, 720 }, Screen { "wide", 2340, 1080 }, Screen { "widest", 3840, 1080 }),
    [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.shape); });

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

// Draws nothing but fails, as running out of memory would.
class FailingShape : public platform::Shape {
protected:
    void paintContent(platform::Painter& /*painter*/) const override { throw std::bad_alloc(); }
};

// Images the view's thread fails to make are made when shown, and show the art's pixels.
TEST(TvPictureViewFace, AnImageTheThreadFailsToMakeIsMadeWhenShown)
{
    platform::TimelineClip art;
    platform::Shape screen;
    screen.graphics().fillRect(0, 0, 40, 30, 0x203040);
    platform::TimelineClip face;
    platform::Shape eye;
    eye.setName("eye");
    eye.graphics().fillRect(10, 10, 8, 8, 0x808080);
    face.addChild(eye);
    art.addChild(screen);
    art.addChild(face);

    auto twin = std::make_unique<platform::TimelineClip>();
    platform::Shape twinScreen;
    twinScreen.graphics().fillRect(0, 0, 40, 30, 0x203040);
    platform::TimelineClip twinFace;
    FailingShape twinEye;
    twinEye.setName("eye");
    twinEye.graphics().fillRect(10, 10, 8, 8, 0x808080);
    twinFace.addChild(twinEye);
    twin->addChild(twinScreen);
    twin->addChild(twinFace);

    TvPictureView view { art, face, true };
    view.setTwin(std::move(twin), "eye");
    platform::Stage stage { 64, 48 };
    stage.addChild(view);
    platform::Renderer renderer;
    (void)renderer.render(stage);

    platform::ColorTransform red;
    red.greenMultiplier = 0;
    red.blueMultiplier = 0;
    view.makeAhead({ { 1, 1, red } });
    view.finishAhead();
    const std::size_t made = view.imagesMadeWhenShown();
    eye.setColorTransform(red);
    const platform::BitmapData& shown = renderer.render(stage);
    EXPECT_EQ(view.imagesMadeWhenShown(), made + 1) << "the tinted face";
    EXPECT_EQ(shown.getPixel32(14, 14) & 0xFFFFFF, 0x800000U);
}

// Poses that draw the same pixels keep one image: a part faded out is the part hidden.
TEST(TvPictureViewFace, PosesDrawingTheSamePixelsKeepOneImage)
{
    platform::DisplayObjectContainer art;
    platform::Shape screen;
    screen.graphics().fillRect(0, 0, 40, 30, 0x203040);
    platform::Shape glare;
    glare.graphics().fillRect(4, 4, 12, 6, 0xFFFFFF);
    platform::TimelineClip face;
    platform::Shape eye;
    eye.graphics().fillRect(10, 10, 8, 8, 0xFF0000);
    face.addChild(eye);
    art.addChild(screen);
    art.addChild(glare);
    art.addChild(face);
    TvPictureView view { art, face };
    platform::Stage stage { 64, 48 };
    stage.addChild(view);
    platform::Renderer renderer;

    glare.setAlpha(0);
    (void)renderer.render(stage);
    const std::size_t bytes = view.bytesKept();
    glare.setAlpha(1);
    glare.setVisible(false);
    (void)renderer.render(stage);
    EXPECT_EQ(view.imagesKept(), 3U) << "two shots and the face";
    EXPECT_EQ(view.bytesKept(), bytes) << "the hidden glare's shot is the faded one's";
    glare.setVisible(true);
    (void)renderer.render(stage);
    EXPECT_GT(view.bytesKept(), bytes) << "the glare shown is a shot of its own";
}

} // namespace
