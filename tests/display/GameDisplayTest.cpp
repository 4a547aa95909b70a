/*
 * Exercises the game display's operations and checks what its parts then show, play and signal.
 * All tests use one display, which is built once, so the fixture's constructor first clears what
 * an earlier test left behind. Animations move when a test sends time on the fixed tick, while the
 * delayed swap sounds follow a manual clock and its timers. Sound counts run on from test to test
 * and are compared with a count taken beforehand.
 */
#include "BuiltDisplay.h"

#include "art/scene/hud/HudLeftScore.h"
#include "art/scene/hud/HudRightTime.h"
#include "art/scene/tv/VaridovuzeTv.h"
#include "config/Constant.h"
#include "config/ScreenSize.h"
#include "display/AnimatedTiers.h"
#include "display/BatsmanAnimator.h"
#include "display/GameDisplay.h"
#include "display/HudLeftLivesAnimator.h"
#include "display/HudRightSpeedAnimator.h"
#include "display/SearchlightAnimator.h"
#include "display/Stadium.h"
#include "display/TVAnimatorLeft.h"
#include "display/TVAnimatorRight.h"
#include "display/VaridovuzeAnimator.h"
#include "engine/display/BitmapAnimation.h"
#include "engine/display/BitmapSprite.h"
#include "engine/display/ClipAnimation.h"
#include "engine/display/ClipRenderedAhead.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zorvath;
using zorvath_display_test::BuiltDisplay;

// What an image player shows: its image or its tiled image.
std::pair<const void*, const void*> shown(const platform::Bitmap& player)
{
    // Compares which image objects are shown, not their pixels; two equal pairs mean the player
    // shows the very same frame.
    return { player.bitmapData().get(), player.tiledImage().get() };
}

class GameDisplayTest : public testing::Test {
protected:
    GameDisplayTest()
        : built(BuiltDisplay::get())
        , display(built.display)
    {
        // Sounds still pending from an earlier test of the same process sound now.
        built.clock.advance(10000);
        // Ten thousand on the clock is well past the longest sound delay tested here, 1500. Moving
        // the clock is not enough: due timers sound when they are fired, and firing them now keeps
        // them out of this test's counts.
        built.timers.fireDue();
        display.hideRemoveAddPlayer();
        display.removePraco();
        display.showVaridovuzeSpeedInfo();
        display.reset();
    }

    [[nodiscard]] const std::string& scoreText() const { return display.hudLeftScore->score().text(); }
    [[nodiscard]] const std::string& levelText() const { return display.hudLeftScore->level().text(); }
    [[nodiscard]] const platform::ColorTransform& hudColour() const
    {
        // The tint sits on the panel's background child and not on the panel, so the colour is
        // read there.
        return display.hudLeftScore->getChildByName("background")->colorTransform();
    }

    BuiltDisplay& built;
    GameDisplay& display;
};

TEST_F(GameDisplayTest, TheBuildCompletesOnceOnTheTwentyFirstFrame)
{
    // The builder sends 25 frames, so a count of one also shows that the last four do not signal
    // again.
    EXPECT_EQ(built.framesUntilComplete, 21);
    EXPECT_EQ(built.completions, 1);
}

TEST_F(GameDisplayTest, TheTwentyEightLayersAreStackedInOrder)
{
    // Compared by address, in child order, with the list copied at completion. The pitch marker is
    // missing because it is added when shown. The lighting lies over the players and stumps but
    // under the panels, so the panels are not lit by it.
    VaridovuzeAnimator& machine = *display.varidovuze;
    const std::vector<const platform::DisplayObject*> expected {
        &display.stadium->background,
        display.tiers.get(),
        &machine.pitchLines,
        display.tvScreenLeft.get(),
        display.tvScreenRight.get(),
        display.tvImagesLeft.get(),
        display.tvImagesRight.get(),
        display.sightScreen.get(),
        display.cameras.get(),
        display.searchlights.get(),
        &machine.bulge,
        &machine.varidovuze,
        &machine.face,
        &machine.funnel,
        &machine.meter,
        display.batsmanshadow.get(),
        display.batsman.get(),
        display.removePlayer1.get(),
        display.removePlayer2.get(),
        display.addPlayer1.get(),
        display.addPlayer2.get(),
        display.stumps.get(),
        &display.stadium->lighting,
        display.hudRightSpeed.get(),
        display.hudRightTime.get(),
        display.hudLeftScoreHigh.get(),
        display.hudLeftScore.get(),
        display.hudLeftLives.get(),
    };
    EXPECT_EQ(built.layersWhenComplete, expected);
}

TEST_F(GameDisplayTest, TheHudStandsAtTheSafeAreaEdgesWhenTheArtIsCutOffAtTheSides)
{
    // The rest holds for a stage narrower than the art, where the offset is negative. A position
    // inside the display is a stage position less that offset.
    ASSERT_LT(ScreenSize::displayOffset.x, 0);
    const double leftX = (ScreenSize::displayWidth - ScreenSize::safeDisplayWidth) / 2 - ScreenSize::displayOffset.x;
    EXPECT_DOUBLE_EQ(display.hudLeftScore->x(), leftX);
    EXPECT_DOUBLE_EQ(display.hudLeftScoreHigh->x(), leftX);
    EXPECT_DOUBLE_EQ(display.hudLeftLives->x(), leftX);
    EXPECT_DOUBLE_EQ(display.hudRightSpeed->x(), leftX + ScreenSize::safeDisplayWidth);
    EXPECT_DOUBLE_EQ(display.hudRightTime->x(), leftX + ScreenSize::safeDisplayWidth);
    // On the stage the display stands at the offset: the panel begins at the screen's left edge.
    EXPECT_DOUBLE_EQ(display.hudLeftScore->x() + ScreenSize::displayOffset.x, 0);
}

TEST_F(GameDisplayTest, ResetBringsBackTheStartLookWhateverWasLeftRunning)
{
    // Moves the parts away from their start look first, for instance to a score of 1200 at level
    // 7.5, so that the "0" and "1.0" found afterwards must come from the reset.
    display.alterStadiumStateInstant(StadiumLight::blackout);
    display.showBatsmanAnimation("Wave", 1, "", false);
    display.hideBatsman();
    display.removeStumps();
    display.showTiersTextStatic("HELLO", 0xFFFFFF, 0xFF0000);
    display.showSearchlights();
    display.showScore(1200, 7, 5);
    display.showLives(1, false);
    display.showHudRightTime();
    display.setHudColourToHighScore();
    display.showAddPlayer2();
    display.hideVaridovuzeSpeedInfo();

    display.reset();

    EXPECT_EQ(display.stadium->state(), std::optional<std::string>("bright"));
    EXPECT_FALSE(display.batsman->playing);
    EXPECT_TRUE(display.batsman->visible());
    EXPECT_TRUE(display.batsmanshadow->visible());
    EXPECT_FALSE(display.stumps->playing);
    EXPECT_DOUBLE_EQ(display.stumps->animationTime, 0);
    EXPECT_FALSE(display.searchlights->visible());
    EXPECT_EQ(scoreText(), "0");
    EXPECT_EQ(levelText(), "1.0");
    EXPECT_FALSE(display.hudRightTime->visible());
    EXPECT_EQ(hudColour(), Constant::COLOR_TRANSFORM_STANDARD);
    EXPECT_FALSE(display.addPlayer2->playing);
    EXPECT_TRUE(display.varidovuze->showBallSpeed);
    EXPECT_TRUE(display.hudRightSpeed->visible());
}

TEST_F(GameDisplayTest, WhileTheSpeedIsHiddenOnlyAShutEyeGetsThrough)
{
    // The expression is read from the art on the right-hand television, so that picture has to be
    // put up first; with any other art there the cast to a reference would throw.
    display.showTvVaridovuze();
    const auto tvFace = [&] {
        auto& shown = dynamic_cast<art::VaridovuzeTv&>(*display.tvImagesRight->backgroundArt());
        return shown.face().currentLabel().value_or("");
    };
    display.setVaridovuzeExpression("frown");
    EXPECT_EQ(tvFace(), "frown");
    // Hiding the speed shuts the eye at once, without an expression being set.
    display.hideVaridovuzeSpeedInfo();
    EXPECT_EQ(tvFace(), "closed");
    for (const char* label : { "straight", "frown", "surprised", "sinister" }) {
        display.setVaridovuzeExpression(label);
        EXPECT_EQ(tvFace(), "closed") << label;
    }
    // Showing the speed lifts the block, and the next expression set is taken again.
    display.showVaridovuzeSpeedInfo();
    display.setVaridovuzeExpression("surprised");
    EXPECT_EQ(tvFace(), "surprised");
}

TEST_F(GameDisplayTest, ScoresReadWithCommas)
{
    // The level comes as two whole numbers joined by a point: 12 and 0 read "12.0", 3 and 4 read
    // "3.4".
    display.showScore(1500, 12, 0);
    EXPECT_EQ(scoreText(), "1,500");
    EXPECT_EQ(levelText(), "12.0");
    display.showScore(1234567, 3, 4);
    EXPECT_EQ(scoreText(), "1,234,567");
    EXPECT_EQ(levelText(), "3.4");
    // 999 is the largest score without a comma; the second number goes to the time panel on the
    // right.
    display.showSixtySecsScore(999, 42);
    EXPECT_EQ(scoreText(), "999");
    EXPECT_EQ(display.hudRightTime->time().text(), "42");
}

TEST_F(GameDisplayTest, SignalGettersHandOutThePartsOwnSignals)
{
    struct Case {
        const char* name;
        platform::Signal<>& got;
        platform::Signal<>& part;
    };
    const Case cases[] = {
        { "stadiumTransitionComplete", display.stadiumTransitionComplete(), display.stadium->animationComplete },
        { "batsmanAnimationComplete", display.batsmanAnimationComplete(), display.batsman->animationComplete },
        { "batsmanHitWicket", display.batsmanHitWicket(), display.batsman->hitWicket },
        { "varidovuzeReleaseBall", display.varidovuzeReleaseBall(), display.varidovuze->releaseBall },
        { "varidovuzeAnimationComplete", display.varidovuzeAnimationComplete(),
            display.varidovuze->face.animationComplete },
        { "tvAnimationComplete", display.tvAnimationComplete(), display.tvImagesRight->animationComplete },
        { "addPlayer1Complete", display.addPlayer1Complete(), display.addPlayer1->animationComplete },
        { "addPlayer2Complete", display.addPlayer2Complete(), display.addPlayer2->animationComplete },
        { "removePlayer1Complete", display.removePlayer1Complete(), display.removePlayer1->animationComplete },
        { "removePlayer2Complete", display.removePlayer2Complete(), display.removePlayer2->animationComplete },
    };
    // Addresses are compared, so a getter that handed out a signal of its own, merely passing
    // events on, would fail.
    for (const Case& c : cases)
        EXPECT_EQ(&c.got, &c.part) << c.name;
}

TEST_F(GameDisplayTest, EachAnimatedOperationEndsWithItsCompletionSignal)
{
    using Signal = platform::Signal<>;
    struct Case {
        const char* name;
        std::function<void()> start;
        // The lambdas below spell out their return type because one without it would return by
        // value, not hand back the part's own signal.
        std::function<Signal&()> signal;
        // Seconds of ticks during which the signal must stay silent; 0 skips that check, as for
        // the closing eye.
        double notBefore;
    };
    GameDisplay& d = display;
    const Case cases[] = {
        { "displayShotResult", [&] { d.displayShotResult(4); }, [&]() -> Signal& { return d.tvAnimationComplete(); },
            0.95 },
        { "showAddPlayer1", [&] { d.showAddPlayer1(); }, [&]() -> Signal& { return d.addPlayer1Complete(); }, 0.5 },
        { "showAddPlayer2", [&] { d.showAddPlayer2(); }, [&]() -> Signal& { return d.addPlayer2Complete(); }, 0.5 },
        { "showRemovePlayer1", [&] { d.showRemovePlayer1(); }, [&]() -> Signal& { return d.removePlayer1Complete(); },
            0.5 },
        { "showRemovePlayer2", [&] { d.showRemovePlayer2(); }, [&]() -> Signal& { return d.removePlayer2Complete(); },
            0.5 },
        { "alterStadiumState", [&] { d.alterStadiumState(StadiumLight::spotlights); },
            [&]() -> Signal& { return d.stadiumTransitionComplete(); }, 0.5 },
        { "showBatsmanAnimation", [&] { d.showBatsmanAnimation("Cut0", 1, "", true); },
            [&]() -> Signal& { return d.batsmanAnimationComplete(); }, 0.1 },
        { "closeVaridovuzeEye", [&] { d.closeVaridovuzeEye(); },
            [&]() -> Signal& { return d.varidovuzeAnimationComplete(); }, 0 },
        { "varidovuzeBowl", [&] { d.varidovuzeBowl(); }, [&]() -> Signal& { return d.varidovuzeReleaseBall(); }, 0.3 },
    };
    for (const Case& c : cases) {
        int heard = 0;
        // Connected before the operation starts, so a completion signalled during the start itself
        // is counted too.
        auto counting = c.signal().connect([&] { ++heard; });
        c.start();
        if (c.notBefore > 0) {
            built.advance(c.notBefore);
            EXPECT_EQ(heard, 0) << c.name;
        }
        // Allows 200 steps of 0.05 s, ten more seconds, and stops at the first signal. A shot
        // result, for example, must be silent for 0.95 s and signal before 10.95 s.
        for (int step = 0; step < 200 && heard == 0; ++step)
            built.advance(0.05);
        EXPECT_EQ(heard, 1) << c.name;
        // Puts the parts back so that one operation's leftovers cannot signal during the next.
        display.reset();
    }
}

TEST_F(GameDisplayTest, TheHighScoreTintComesWhenTheHighlightEnds)
{
    display.showHighScore();
    // Starting the highlight leaves the panel in its standard colour; the tint waits for the
    // highlight to stop playing.
    EXPECT_EQ(hudColour(), Constant::COLOR_TRANSFORM_STANDARD);
    for (int step = 0; step < 200 && display.hudLeftScoreHigh->playing; ++step)
        built.advance(0.05);
    EXPECT_EQ(hudColour(), Constant::COLOR_TRANSFORM_GREEN_HUD);
    // The display's own listener is gone once it has tinted the panel, so repeated high scores do
    // not pile up listeners.
    EXPECT_EQ(display.hudLeftScoreHigh->animationComplete.numListeners(), 0u);

    // The tint can also be set directly, with no highlight played.
    display.resetHudColour();
    display.setHudColourToHighScore();
    EXPECT_EQ(hudColour(), Constant::COLOR_TRANSFORM_GREEN_HUD);
}

TEST_F(GameDisplayTest, SwapSoundsComeOnRealTimeEvenWithNoTicks)
{
    const int sparks = built.played("ElecticitySpark");
    const int teleports = built.played("Teleport");
    display.showRemovePlayer1();
    display.showAddPlayer1();
    // Hiding the players does not cancel sounds already scheduled.
    display.hideRemoveAddPlayer();

    // No fixed tick is sent in this test. Nothing sounds at 999, the spark comes at 1000 and the
    // teleport at 1500, each once, after which no timer is left.
    built.clock.advance(999);
    built.timers.fireDue();
    EXPECT_EQ(built.played("ElecticitySpark"), sparks);
    built.clock.advance(1);
    built.timers.fireDue();
    EXPECT_EQ(built.played("ElecticitySpark"), sparks + 1);
    EXPECT_EQ(built.played("Teleport"), teleports);
    built.clock.advance(500);
    built.timers.fireDue();
    EXPECT_EQ(built.played("Teleport"), teleports + 1);
    EXPECT_EQ(built.timers.size(), 0u);
}

TEST_F(GameDisplayTest, StumpsShowTheirLabelsAndBreakWithASound)
{
    struct Case {
        const char* label;
        std::function<void()> operation;
        bool sound;
    };
    const Case cases[] = {
        { "noStumps", [&] { display.removeStumps(); }, false },
        { "break", [&] { display.breakStumps(); }, true },
        { "restore", [&] { display.restoreStumps(); }, false },
        { "bigstumps", [&] { display.bigStumps(); }, false },
        { "bigbreakcentre", [&] { display.bigBreakCentre(); }, true },
        { "bigbreakoff", [&] { display.bigBreakOff(); }, true },
    };
    for (const Case& c : cases) {
        // Records what the label looks like, then moves the stumps to another label, so that the
        // operation itself has to bring the picture back. The "restore" case uses "break" for
        // that, since "restore" would already be the expected picture.
        display.stumps->showLabel(c.label);
        const auto expected = shown(*display.stumps);
        display.stumps->showLabel(c.label == std::string("restore") ? "break" : "restore");
        const int hits = built.played("StumpsHit");
        c.operation();
        EXPECT_EQ(shown(*display.stumps), expected) << c.label;
        EXPECT_FALSE(display.stumps->playing) << c.label;
        EXPECT_EQ(built.played("StumpsHit"), hits + (c.sound ? 1 : 0)) << c.label;
    }

    display.stumps->showLabel("cartwheel");
    const auto cartwheel = shown(*display.stumps);
    display.stumps->showLastFrame();
    const auto last = shown(*display.stumps);
    // Were these two the same image, the checks below could not tell a played animation from a
    // still one.
    ASSERT_NE(last, cartwheel);
    display.restoreStumps();
    display.breakStumpsFast();
    EXPECT_TRUE(display.stumps->playing);
    EXPECT_EQ(shown(*display.stumps), cartwheel);
    // Five seconds are enough for the fast break to run from its "cartwheel" label to the last
    // frame and stay there.
    built.advance(5);
    EXPECT_FALSE(display.stumps->playing);
    EXPECT_EQ(shown(*display.stumps), last);
}

TEST_F(GameDisplayTest, ThisBuildsSwitchesKeepBannersStillAndCrowdEffectsQuiet)
{
    display.showTiersText("SIX", 0xFFFFFF, 0xFF0000, 0.5);
    // Three seconds of ticks do not set the banner moving, yet it stays visible: stillness here
    // does not mean hidden.
    built.advance(3);
    EXPECT_FALSE(display.tiers->playing);
    EXPECT_TRUE(display.tiers->visible());

    display.showCameras();
    EXPECT_FALSE(display.cameras->playing);

    display.showSearchlights();
    EXPECT_TRUE(display.searchlights->visible());
    EXPECT_FALSE(display.searchlights->playing);
    display.hideSearchlights();
    EXPECT_FALSE(display.searchlights->visible());
}

TEST_F(GameDisplayTest, ThePitchMarkerLiesBeneathTheBatsmanUntilItsLastPlayEnds)
{
    display.showPraco(10, 40);
    // Path coordinates are scaled before the delivery offset is added, so at a scale of 0.5 a path
    // x of 10 lies 5 to the right of that offset.
    EXPECT_DOUBLE_EQ(display.praco->x(), 10 * ScreenSize::scale + ScreenSize::deliveryOffset.x);
    EXPECT_DOUBLE_EQ(display.praco->y(), 40 * ScreenSize::scale + ScreenSize::deliveryOffset.y);
    // One index below the batsman means directly beneath him, with no layer between.
    EXPECT_EQ(display.getChildIndex(*display.praco) + 1, display.getChildIndex(*display.batsman));

    built.advance(0.5);
    // Showing the marker again in mid-play moves and restarts it. The single listener matters: a
    // second one would mean that each showing adds its own removal.
    display.showPraco(-20, 45);
    EXPECT_EQ(display.getChildIndex(*display.praco) + 1, display.getChildIndex(*display.batsman));
    EXPECT_DOUBLE_EQ(display.praco->animationTime, 0);
    EXPECT_EQ(display.praco->animationComplete.numListeners(), 1u);

    // Waits up to twenty seconds for the play to end; the marker then takes itself off the display
    // and drops its listener.
    for (int step = 0; step < 400 && display.praco->playing; ++step)
        built.advance(0.05);
    EXPECT_EQ(display.praco->parent(), nullptr);
    EXPECT_EQ(display.praco->animationComplete.numListeners(), 0u);
}

} // namespace
