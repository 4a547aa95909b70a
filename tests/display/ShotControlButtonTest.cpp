/*
 * Checks the glow of a shot button: a press sets it to full alpha, and the fixed tick then counts
 * it down to nothing, while the shot itself goes out through the playShot signal. The fixture
 * tests tap through the game's shot control, which SetUp has to initialise and start first. The
 * plain tests call a button's own methods, one on a private signal for exact tick lengths and one
 * to follow the order of its children.
 */
#include "display/ShotControlButton.h"

#include "art/ArtCatalogue.h"
#include "config/Strokes.h"
#include "engine/display/FramePacking.h"
#include "support/FlowFixture.h"

#include <gtest/gtest.h>

namespace {

using zorvath::ShotControlButton;
using zorvath::Strokes;
using zorvath_test_support::FlowFixture;

// The buttons as the touch shot input holds them, on screen and live.
class ShotControlButtonTest : public testing::Test {
protected:
    void SetUp() override
    {
        game.shotControl.initialise();
        game.shotControl.start();
    }

    [[nodiscard]] ShotControlButton& left() { return game.shotControl.leftButton(); }
    [[nodiscard]] double glow() { return left().touch.alpha(); }

    FlowFixture game;
    std::vector<int> shots;
    // Declared last because its initialiser needs game and its callback writes to shots.
    platform::Connection listening = game.shotControl.playShot().connect([this](int shot) { shots.push_back(shot); });
};

TEST_F(ShotControlButtonTest, ThePressThatStopsTheInputStillLightsTheGlowAndFadesItOverASecond)
{
    const platform::Connection stopping = game.shotControl.playShot().connect([this](int) { game.shotControl.stop(); });

    game.tapShot(Strokes::SHOT_LEFT);

    EXPECT_EQ(shots, std::vector<int> { Strokes::SHOT_LEFT });
    EXPECT_FALSE(left().enabled());
    EXPECT_EQ(glow(), 1);
    game.step(500);
    EXPECT_NEAR(glow(), 0.95, 1e-9) << "one fixed tick is capped at 0.05 s";
    // With 0.05 s already gone, this half second leaves the glow near 0.45. The next one runs past
    // the end of the countdown, where the glow must stop at 0 and not go below it.
    game.run(0.5);
    EXPECT_GT(glow(), 0);
    EXPECT_TRUE(left().fading());
    game.run(0.5);
    EXPECT_EQ(glow(), 0);
    EXPECT_FALSE(left().fading());
    EXPECT_EQ(game.shotControl.rightButton().touch.alpha(), 0);
}

TEST_F(ShotControlButtonTest, APressOnThePlayImageLightsNothingButStillPlaysTheShot)
{
    game.shotControl.showPlayText();

    game.tapShot(Strokes::SHOT_RIGHT);

    EXPECT_EQ(shots, std::vector<int> { Strokes::SHOT_RIGHT });
    EXPECT_EQ(game.shotControl.rightButton().touch.alpha(), 0);
    EXPECT_FALSE(game.shotControl.rightButton().fading());
}

TEST_F(ShotControlButtonTest, APressDuringTheFadeRestartsItWithOneStepSubscribed)
{
    game.tapShot(Strokes::SHOT_LEFT);
    game.run(0.6);
    ASSERT_LT(glow(), 0.5);
    // The count is taken while the fade is running, so an equal count after the second tap proves
    // that no second step was added. Two steps would count down twice per tick: 0.6 s would use up
    // 1.2 and leave no glow, where a single step leaves about 0.4.
    const std::size_t listeners = game.ticks.fixedTick().numListeners();

    game.tapShot(Strokes::SHOT_LEFT);

    EXPECT_EQ(glow(), 1);
    EXPECT_EQ(left().countdown, ShotControlButton::fadeTime);
    EXPECT_EQ(game.ticks.fixedTick().numListeners(), listeners);
    game.run(0.6);
    EXPECT_GT(glow(), 0.3);
}

TEST_F(ShotControlButtonTest, HidingDuringTheFadeLetsItRunOn)
{
    game.tapShot(Strokes::SHOT_LEFT);
    game.shotControl.hideButtons();
    EXPECT_FALSE(left().button.visible());
    EXPECT_FALSE(left().playBtn.visible());

    game.run(0.5);
    game.shotControl.showButtons();

    EXPECT_TRUE(left().button.visible());
    EXPECT_GT(glow(), 0);
    EXPECT_LT(glow(), 1);
    EXPECT_TRUE(left().fading());
}

TEST(ShotControlButton, ATickThatEndsTheCountdownExactlyLeavesTheGlowOffAndUnsubscribed)
{
    FlowFixture game;
    const auto& art = zorvath::art::ArtCatalogue::standard();
    platform::Signal<double> tick;
    ShotControlButton own(tick);
    engine::FramePacking packing;
    own.prepareClips(*art.create("TouchControlButtonLeft"), *art.create("TouchControlButtonPressedLeft"),
        *art.create("TouchControlButtonPlay"), packing);

    own.showTouch();
    // Both tick lengths are exact in binary, so 1 - 0.25 - 0.75 is exactly 0 and plain equality
    // works. A countdown that lands on 0 has to count as finished, or the step would stay
    // subscribed.
    tick.dispatch(0.25);
    EXPECT_EQ(own.touch.alpha(), 0.75);
    tick.dispatch(0.75);

    EXPECT_EQ(own.countdown, 0);
    EXPECT_EQ(own.touch.alpha(), 0);
    EXPECT_FALSE(own.fading());
    EXPECT_EQ(tick.numListeners(), 0U);
}

TEST(ShotControlButton, ChildOrderFollowsThePlayImage)
{
    FlowFixture game;
    ShotControlButton& button = game.shotControl.leftButton();
    ASSERT_EQ(button.numChildren(), 2);
    EXPECT_EQ(button.getChildAt(0), &button.touch);
    EXPECT_EQ(button.getChildAt(1), &button.button);

    // The play image is not showing yet, so this call must change nothing.
    button.hidePlay();
    EXPECT_EQ(button.numChildren(), 2);
    EXPECT_EQ(button.getChildAt(1), &button.button);

    button.showPlay();
    EXPECT_EQ(button.numChildren(), 2);
    EXPECT_EQ(button.getChildAt(0), &button.touch);
    EXPECT_EQ(button.getChildAt(1), &button.playBtn);

    button.hidePlay();
    EXPECT_EQ(button.numChildren(), 2);
    EXPECT_EQ(button.getChildAt(1), &button.button);
    EXPECT_EQ(button.playBtn.parent(), nullptr);
}

} // namespace
