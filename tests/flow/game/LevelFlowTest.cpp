/*
 * Drives the game's state machine through simulated time, from the opening show to the end of a
 * game, and checks the states entered, the shared game values and the display. Every test builds
 * its own GameFlowFixture and enters the flow at InitGame, or at a delivery through playFrom. Time
 * then passes in updates and frames, since many steps wait for an animation, a card or a ball. The
 * fixture's log of state changes is the common evidence: a test notes its size, acts, and compares
 * the entries that since() returns.
 */
#include "flow/game/GameFlowFixture.h"

#include "art/scene/hud/HudLeftScore.h"
#include "art/scene/hud/HudRightTime.h"
#include "art/scene/tv/VaridovuzeTv.h"
#include "config/Constant.h"
#include "config/Level.h"
#include "config/LevelTypeIds.h"
#include "data/Id.h"
#include "data/SettingsStore.h"
#include "display/AnimatedTiers.h"
#include "display/BatsmanAnimator.h"
#include "display/SearchlightAnimator.h"
#include "display/Stadium.h"
#include "display/TVAnimatorRight.h"
#include "engine/display/BitmapAnimation.h"
#include "model/GameState.h"
#include "states/delivery/DeliveryManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvath_flow_test {

namespace {

using zorvath::Id;
using zorvath::LevelTypeIds;
using zorvath::StadiumLight;

GameFlowFixture::Options levels(int typeId)
{
    GameFlowFixture::Options o;
    o.levelType = typeId;
    return o;
}

// The changes logged since `from`.
std::vector<std::string> since(const GameFlowFixture& fx, std::size_t from)
{
    // `from` must be a size read earlier from this same log; with 5 entries and `from` 3 the
    // result is the last two. An unchanged log gives an empty list.
    return { fx.changes.begin() + static_cast<std::ptrdiff_t>(from), fx.changes.end() };
}

TEST(LevelFlow, TheOpeningShowRunsEveryCueDueInOneLongUpdateInTimeOrder)
{
    GameFlowFixture fx(levels(LevelTypeIds::standard_medium));
    fx.machine.changeState<zorvath::InitGame>();
    // Cleared after entering InitGame, so the sound counts below cover only what the updates play.
    fx.f.clearRecordings();

    // One update past 2.2 s: the searchlights go on at 0.8 s and off again at 2.2 s.
    fx.machine.update(2.5);
    EXPECT_EQ(fx.f.soundCount("CrowdBigCheer"), 1U);
    // Both cues fall inside the one update, so the end state reveals their order: off before on
    // would leave the lights visible.
    EXPECT_FALSE(fx.display.searchlights->visible());
    EXPECT_TRUE(fx.display.stadiumTransitionRunning());
    EXPECT_EQ(fx.stateName(), "states.game.InitGame");
    EXPECT_EQ(fx.f.gameValue(Id::gameInProgress), 0);

    // Brings the total to 7.1 s, just past the 7 s show. The cheer count staying at 1 shows that a
    // cue already run is not run again.
    fx.machine.update(4.6);
    EXPECT_EQ(fx.stateName(), "states.game.InitLevel");
    EXPECT_EQ(fx.f.gameValue(Id::gameInProgress), 1);
    EXPECT_EQ(fx.f.soundCount("CrowdBigCheer"), 1U);
    EXPECT_TRUE(fx.f.gameState->playing);
}

TEST(LevelFlow, TheLevelOpeningWaitsForEachStepThenShowsTheCardAndPlaysOnItsDismissal)
{
    struct Case {
        int typeId;
        // The zoom in, the eye closing, its opening (not at random pace) and the zoom out.
        int tvSequences;
    };
    // standard_all bowls at random pace, so the eye stays shut and its opening drops out: 3
    // sequences instead of 4.
    for (const Case c : { Case { LevelTypeIds::standard_medium, 4 }, Case { LevelTypeIds::standard_all, 3 } }) {
        SCOPED_TRACE(c.typeId);
        GameFlowFixture fx(levels(c.typeId));
        int tvDone = 0;
        // Connected before the game starts so that the first sequence is counted too. The lambda
        // writes to tvDone by reference; the connection is declared later and so is destroyed
        // first.
        const platform::Connection counting = fx.display.tvAnimationComplete().connect([&tvDone] { ++tvDone; });
        fx.machine.changeState<zorvath::InitGame>();
        ASSERT_TRUE(fx.runUntilState("states.game.InitLevel", 8));
        // Level 1 plays at 1.01; the routing test below sees 1.02 at level 2.
        EXPECT_DOUBLE_EQ(fx.f.ticks.speedAdjust, 1.01);
        EXPECT_EQ(fx.f.gameValue(Id::gameLevelTypeId), c.typeId);

        ASSERT_TRUE(fx.f.runUntil([&fx] { return fx.f.helpScreens->card() != nullptr; }, 15));
        // Read as soon as the card is seen: a lower count would mean that the card came up before
        // the TV had finished.
        EXPECT_EQ(tvDone, c.tvSequences);
        EXPECT_EQ(fx.stateName(), "states.game.InitLevel");
        EXPECT_FALSE(fx.f.gameState->playing);
        const int hints = fx.f.lifecycle.collectionHints();
        fx.f.step();
        EXPECT_EQ(fx.f.lifecycle.collectionHints(), hints + 1);
        // A further second without input shows that the card does not time out; only its dismissal
        // moves the flow on.
        fx.f.run(1);
        EXPECT_EQ(fx.stateName(), "states.game.InitLevel");

        fx.dismissCard();
        EXPECT_EQ(fx.stateName(), "states.game.InitDelivery");
        EXPECT_TRUE(fx.f.gameState->playing);
        EXPECT_EQ(fx.f.helpScreens->card(), nullptr);
    }
}

TEST(LevelFlow, ALightingChangeStartedByAFeatureIsWaitedForBeforeTheCard)
{
    GameFlowFixture fx(levels(LevelTypeIds::special_medium_EvilEye));
    int tvDone = 0;
    const platform::Connection counting = fx.display.tvAnimationComplete().connect([&tvDone] { ++tvDone; });
    fx.machine.changeState<zorvath::InitGame>();
    ASSERT_TRUE(fx.runUntilState("states.game.InitLevel", 8));
    bool waitedForLighting = false;
    // The condition doubles as a probe. One moment with all four TV sequences done, the lighting
    // still changing and no card is enough to prove that the card waits for the lighting and not
    // just for the TV.
    ASSERT_TRUE(fx.f.runUntil(
        [&] {
            if (tvDone == 4 && fx.display.stadiumTransitionRunning() && fx.f.helpScreens->card() == nullptr)
                waitedForLighting = true;
            return fx.f.helpScreens->card() != nullptr;
        },
        15));
    EXPECT_TRUE(waitedForLighting);
    EXPECT_FALSE(fx.display.stadiumTransitionRunning());
    EXPECT_EQ(fx.display.stadium->state(), zorvath::Stadium::nameOf(zorvath::StadiumLight::evileye));
}

TEST(LevelFlow, ARestartTakesTheFeaturesOffAndOpensLevelOneOfANewGameAtOnce)
{
    GameFlowFixture fx(levels(LevelTypeIds::special_fastStraight_NoStumps));
    fx.playFrom<zorvath::InitDelivery>(LevelTypeIds::special_fastStraight_NoStumps);
    fx.f.run(1);
    ASSERT_TRUE(fx.f.gameState->noStumps);
    // Unlike a new game's 0 runs and level 1, so the checks after the restart fail if these are
    // left alone.
    fx.f.gameState->runs = 30;
    fx.f.gameState->level = 4;
    fx.f.deliveries().cancelAllDeliveries();
    fx.pauseButton.setVisible(false);
    // What the game over leaves on the scene.
    zorvath::GameDisplay& d = fx.display;
    // Applied at once, so the transition seen after the restart is not this change still running.
    d.alterStadiumStateInstant(StadiumLight::bright);
    d.showTvImage("gameover");
    d.showBatsmanAnimation("Wave", 1, "", false);
    d.showSearchlights();
    d.showHudRightTime();
    d.setHudColourToHighScore();
    d.showTiersTextStatic("WELL PLAYED", 0xFFFFFF, 0xFF0000);
    d.showLives(0);

    const std::size_t from = fx.changes.size();
    // RestartGame passes on to InitLevel within this call, so the checks up to the speed see the
    // scene before any frame has run. InitGame is absent from the log: a restart skips the opening
    // show.
    fx.machine.changeState<zorvath::RestartGame>();
    // The scene back at the start of play.
    EXPECT_TRUE(d.stadiumTransitionRunning());
    // The cast gives null for art of any other class, so a TV left on another picture fails here.
    EXPECT_NE(dynamic_cast<zorvath::art::VaridovuzeTv*>(d.tvImagesRight->backgroundArt()), nullptr);
    EXPECT_FALSE(d.batsman->playing);
    EXPECT_FALSE(d.stumps->playing);
    EXPECT_DOUBLE_EQ(d.stumps->animationTime, 0);
    EXPECT_FALSE(d.searchlights->visible());
    EXPECT_FALSE(d.hudRightTime->visible());
    EXPECT_FALSE(d.tiers->getChildAt(0)->visible());
    EXPECT_EQ(
        d.hudLeftScore->getChildByName("background")->colorTransform(), zorvath::Constant::COLOR_TRANSFORM_STANDARD);
    EXPECT_EQ(since(fx, from), (std::vector<std::string> { "states.game.RestartGame", "states.game.InitLevel" }));
    // The level type still has no stumps, yet the flag is off: the restart has cleared it and the
    // new level's opening has not set it again at this point.
    EXPECT_FALSE(fx.f.gameState->noStumps);
    EXPECT_EQ(fx.f.gameState->level, 1);
    EXPECT_EQ(fx.f.gameState->runs, 0);
    EXPECT_EQ(fx.f.gameValue(Id::gameInProgress), 1);
    EXPECT_EQ(fx.f.gameValue(Id::gameLevelTypeId), LevelTypeIds::special_fastStraight_NoStumps);
    EXPECT_EQ(fx.hudText("score"), "0");
    EXPECT_EQ(fx.hudText("level"), "1.0");
    EXPECT_TRUE(fx.pauseButton.visible());
    EXPECT_DOUBLE_EQ(fx.f.ticks.speedAdjust, 1.01);
    // The level opening runs on from the restarted scene.
    EXPECT_TRUE(fx.f.runUntil([&fx] { return fx.f.helpScreens->card() != nullptr; }, 15));
    EXPECT_EQ(d.stadium->state(), std::optional<std::string>("spotlights"));
}

TEST(LevelFlow, TheSoundSettingDecidesTheVolumeOfANewGameAndOfEveryLevelChange)
{
    for (const std::string setting : { "1", "0" }) {
        SCOPED_TRACE(setting);
        const bool on = setting == "1";
        GameFlowFixture fx(levels(LevelTypeIds::standard_medium));
        fx.f.stores->settingsStore->store(Id::settingsVolume, setting);
        // Neither 0 nor 1, so the expected volumes cannot be met by a value left untouched.
        fx.f.soundManager.setVolume(0.5);
        fx.machine.changeState<zorvath::InitGame>();
        EXPECT_DOUBLE_EQ(fx.f.soundManager.volume(), 0);
        fx.f.run(1.1);
        EXPECT_DOUBLE_EQ(fx.f.soundManager.volume(), on ? 1 : 0);

        // Between levels the sound comes in again from silence, or is left alone.
        fx.f.soundManager.setVolume(0.3);
        const int counted = fx.f.gameState->levelsSinceInterstitial;
        fx.machine.changeState<zorvath::AdInterstitial>();
        EXPECT_EQ(fx.stateName(), "states.game.InitLevel");
        EXPECT_EQ(fx.f.gameState->levelsSinceInterstitial, counted + 1);
        EXPECT_DOUBLE_EQ(fx.f.soundManager.volume(), on ? 0 : 0.3);
        fx.f.run(1.1);
        EXPECT_DOUBLE_EQ(fx.f.soundManager.volume(), on ? 1 : 0.3);
    }
}

// Tests of where the game goes when a ball ends. The class holds no state; each test passes its
// own fixture to endBall.
class Routing : public testing::Test {
protected:
    // Runs the ball in play to its end; the route then runs inside the same frame.
    static void endBall(GameFlowFixture& fx)
    {
        // InitDelivery must have a ball in play. A failed ASSERT leaves only this helper, and the
        // calling test carries on.
        zorvath::DeliveryManager* ball = fx.state<zorvath::InitDelivery>().deliveryManager();
        ASSERT_NE(ball, nullptr);
        const std::size_t before = fx.changes.size();
        // Watches the log's length, not the state's name: a next ball enters InitDelivery again,
        // which a comparison of names would miss.
        ASSERT_TRUE(fx.f.runUntil([&] { return fx.changes.size() > before; }, 12));
    }
};

TEST_F(Routing, ABallInTheMiddleOfALevelStartsTheNextOnTheSameManager)
{
    GameFlowFixture fx(levels(LevelTypeIds::special_fastStraight_NoStumps));
    fx.playFrom<zorvath::InitDelivery>(LevelTypeIds::special_fastStraight_NoStumps);
    zorvath::DeliveryManager* first = fx.state<zorvath::InitDelivery>().deliveryManager();
    const std::size_t from = fx.changes.size();
    endBall(fx);
    EXPECT_EQ(since(fx, from), std::vector<std::string> { "states.game.InitDelivery" });
    // The same pointer means that the manager is reused from ball to ball, not replaced.
    EXPECT_EQ(fx.state<zorvath::InitDelivery>().deliveryManager(), first);
    EXPECT_TRUE(first->inPlay());
    EXPECT_EQ(fx.f.gameState->balls, 1);
}

TEST_F(Routing, TheSixthBallGoesBetweenLevelsOrToTheBonusWhenItWasEarned)
{
    for (const bool bonus : { false, true }) {
        SCOPED_TRACE(bonus);
        GameFlowFixture fx(levels(LevelTypeIds::special_fastStraight_NoStumps));
        fx.playFrom<zorvath::InitDelivery>(LevelTypeIds::special_fastStraight_NoStumps);
        // Five balls already counted make the one in play the sixth, which ends the level.
        fx.f.gameState->balls = 5;
        fx.f.gameState->playSixtySecs = bonus;
        const std::size_t from = fx.changes.size();
        endBall(fx);
        EXPECT_EQ(fx.f.gameState->level, 2);
        if (bonus) {
            EXPECT_EQ(since(fx, from), std::vector<std::string> { "states.game.InitSixtySecs" });
            // The earned bonus is used up on entry, so it does not lead to a second one.
            EXPECT_FALSE(fx.f.gameState->playSixtySecs);
        } else {
            // AdInterstitial moves straight on, so both entries are logged by the time endBall
            // returns.
            EXPECT_EQ(
                since(fx, from), (std::vector<std::string> { "states.game.AdInterstitial", "states.game.InitLevel" }));
            EXPECT_EQ(fx.f.gameState->levelsSinceInterstitial, 1);
            EXPECT_DOUBLE_EQ(fx.f.ticks.speedAdjust, 1.02);
        }
    }
}

TEST_F(Routing, TheLastWicketEndsTheGame)
{
    GameFlowFixture fx(levels(LevelTypeIds::test_wicket));
    fx.playFrom<zorvath::InitDelivery>(LevelTypeIds::test_wicket);
    // Set once play has begun; the wicket takes the lives from 1 to 0, and the game ends instead
    // of bowling again.
    fx.f.gameState->lives = 1;
    const std::size_t from = fx.changes.size();
    endBall(fx);
    EXPECT_EQ(since(fx, from), std::vector<std::string> { "states.game.EndGame" });
    EXPECT_EQ(fx.f.gameState->lives, 0);
    EXPECT_EQ(fx.f.gameValue(Id::gameLives), 0);
}

TEST_F(Routing, ThreeBallsUnderThreeRunsOnLevelOneBringUpTheHittingCard)
{
    GameFlowFixture fx(levels(LevelTypeIds::special_fastStraight_NoStumps));
    fx.playFrom<zorvath::InitDelivery>(LevelTypeIds::special_fastStraight_NoStumps);
    for (int ball = 1; ball <= 3; ++ball) {
        // Checked before each ball, so the card may come neither at the start nor after the first
        // or second ball.
        EXPECT_EQ(fx.f.helpScreens->card(), nullptr) << ball;
        endBall(fx);
    }
    ASSERT_NE(fx.f.helpScreens->card(), nullptr);
    EXPECT_EQ(fx.f.helpScreens->cardType(), "HelpHitting");
    // While the card is up InitDelivery holds no manager, so endBall cannot be called here. The
    // dismissal brings the next ball into play.
    EXPECT_EQ(fx.state<zorvath::InitDelivery>().deliveryManager(), nullptr);
    EXPECT_EQ(fx.f.gameState->showHitTutorialCount, 0);
    fx.dismissCard();
    EXPECT_EQ(fx.f.helpScreens->card(), nullptr);
    ASSERT_NE(fx.state<zorvath::InitDelivery>().deliveryManager(), nullptr);
    EXPECT_TRUE(fx.state<zorvath::InitDelivery>().deliveryManager()->inPlay());
}

} // namespace

} // namespace zorvath_flow_test
