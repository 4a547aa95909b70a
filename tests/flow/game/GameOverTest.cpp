/*
 * Plays the game over from the lost last life to its outcome: the scene, the rewarded-video offer,
 * the video's reports, and then either the closed game or an extra life. Most tests choose how the
 * simulated network answers, call loseLastLife to enter EndGame and set `startedAt`, and then use
 * runTo to look just before and just after a deadline. Tests that need the video go through
 * accept, which takes the offer and waits for the overlay. The lighting test at the end uses the
 * flow fixture directly and compares the display frame by frame.
 */
#include "flow/game/GameFlowFixture.h"

#include "art/screens/RewardedVideoOverlay.h"
#include "config/Level.h"
#include "config/LevelTypeIds.h"
#include "config/Platform.h"
#include "config/Strings.h"
#include "data/Id.h"
#include "data/StatsStore.h"
#include "display/AnimatedTiers.h"
#include "display/BatsmanAnimator.h"
#include "display/GenericMessageScreen.h"
#include "display/LoadingAnimation.h"
#include "display/SearchlightAnimator.h"
#include "display/Stadium.h"
#include "display/VaridovuzeAnimator.h"
#include "engine/display/BitmapAnimation.h"
#include "model/GameState.h"
#include "platform/TextField.h"
#include "platform/VideoOverlay.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zorvath_flow_test {

namespace {

using platform::SimulatedAdSettings;
using platform::VideoOverlay;
using zorvath::Id;
using zorvath::StadiumLight;

// A standard level bowled at medium pace, with no features.
constexpr int STANDARD_LEVEL = 2;

GameFlowFixture::Options options(SimulatedAdSettings adverts)
{
    GameFlowFixture::Options o;
    o.adverts = adverts;
    o.levelType = STANDARD_LEVEL;
    // Countdowns run on fixed-tick time, capped at 0.05 s a frame: frames of 50 ms keep both clocks equal.
    o.flow.frameMilliseconds = 50;
    return o;
}

// The delay decides which path a test takes. The default of one second brings the answer well
// before the offer check, which falls between 5.7 and 5.9 s after the game over; 8000 brings it
// after that check, during the wait.
SimulatedAdSettings loads(SimulatedAdSettings::LoadOutcome outcome, std::int64_t delay = 1000)
{
    SimulatedAdSettings s;
    s.loadOutcome = outcome;
    s.loadDelayMilliseconds = delay;
    return s;
}

class GameOverTest : public testing::Test {
protected:
    // The last life lost in the middle of level 1, at the model's ball count, with `runs` on the board.
    void loseLastLife(GameFlowFixture& fx, int runs = 12, int livesGained = 0)
    {
        zorvath::GameState& model = *fx.f.gameState;
        // Read before playLevel and startGame and put back after them, so a test that sets `balls`
        // to 3 beforehand loses its last life at ball 3.
        const int balls = model.balls;
        fx.f.playLevel(STANDARD_LEVEL);
        model.startGame();
        model.balls = balls;
        fx.f.stores->gameStatsStore->store(Id::gameBalls, balls);
        model.runs = runs;
        model.lives = 0;
        model.livesGained = livesGained;
        // Score and lives go into the store as well as the model, so both tell of the same lost
        // game when EndGame is entered.
        fx.f.stores->gameStatsStore->store(Id::gameScore, runs);
        fx.f.stores->gameStatsStore->store(Id::gameLives, 0);
        fx.machine.changeState<zorvath::EndGame>();
        // Read with no frame stepped since changeState, so the seconds given to runTo count from
        // the entry into EndGame.
        startedAt = fx.f.clock.getTimer();
    }

    // Runs the frames up to `seconds` after the game over.
    static void runTo(GameFlowFixture& fx, double seconds, std::int64_t from)
    {
        // The target is counted from `from`, not from the previous call: runTo 5.7 followed by
        // runTo 5.9 adds only 0.2 s. Whole frames are stepped, so the clock can pass the target by
        // less than one frame, and a target already reached steps none.
        const auto until = from + static_cast<std::int64_t>(seconds * 1000);
        while (fx.f.clock.getTimer() < until)
            fx.f.step();
    }
    void runTo(GameFlowFixture& fx, double seconds) { runTo(fx, seconds, startedAt); }

    // Null while no offer is up. button and offerTime dereference the result, so a test has to
    // know that the offer is there before it uses them.
    static zorvath::art::RewardedVideoOverlay* offer(GameFlowFixture& fx)
    {
        return fx.state<zorvath::EndGame>().rewardedVideoOverlay();
    }
    static platform::DisplayObject& button(GameFlowFixture& fx, std::string_view name)
    {
        return *offer(fx)->getChildByName(name);
    }
    static platform::TextField& offerTime(GameFlowFixture& fx)
    {
        // The seconds sit two containers down, in "video" inside "continuebtn". The casts are to
        // references, so a child of another type throws std::bad_cast instead of giving a null
        // pointer.
        auto& video = dynamic_cast<platform::DisplayObjectContainer&>(
            *dynamic_cast<platform::DisplayObjectContainer&>(button(fx, "continuebtn")).getChildByName("video"));
        return dynamic_cast<platform::TextField&>(*video.getChildByName("time"));
    }
    static bool closed(GameFlowFixture& fx)
    {
        // Both halves are needed: the state shows that the statistics were reached, and the stored
        // flag shows that the game is no longer kept as one in progress.
        return fx.stateName() == "states.game.GameStats"
            && fx.f.stores->gameStatsStore->retrieve(Id::gameInProgress) == 0;
    }
    // Null until a message has been put up; messageText and closeMessage need one to be there.
    static zorvath::GenericMessageScreen* message(GameFlowFixture& fx)
    {
        return fx.state<zorvath::AdRewardedVideo>().genericMessage();
    }
    static std::string messageText(GameFlowFixture& fx)
    {
        auto* text = dynamic_cast<platform::TextField*>(message(fx)->getChildByName("genericmessage"));
        return text != nullptr ? text->text() : std::string();
    }
    // The text on the tiers banner; empty while it is down.
    static std::string bannerText(GameFlowFixture& fx)
    {
        zorvath::AnimatedTiers& tiers = *fx.display.tiers;
        // The visibility of the first child decides, so text still held by a hidden banner does
        // not count.
        if (!tiers.getChildAt(0)->visible())
            return {};
        // A std::function, because the lambda calls itself through the captured name. The search
        // goes depth first in child order and returns the first text field it meets, or null when
        // the tree has none.
        std::function<const platform::TextField*(const platform::DisplayObject&)> find
            = [&](const platform::DisplayObject& object) -> const platform::TextField* {
            if (const auto* field = dynamic_cast<const platform::TextField*>(&object))
                return field;
            if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object)) {
                for (int i = 0; i < container->numChildren(); ++i) {
                    if (const platform::TextField* found = find(*container->getChildAt(i)))
                        return found;
                }
            }
            return nullptr;
        };
        const platform::TextField* field = find(tiers);
        return field != nullptr ? field->text() : std::string();
    }
    static void closeMessage(GameFlowFixture& fx) { fx.f.tap(*message(fx)->getChildByName("cancel")); }
    // Accepts the offer once it is up; the network then shows the video.
    void accept(GameFlowFixture& fx)
    {
        ASSERT_TRUE(fx.f.runUntil([&fx] { return offer(fx) != nullptr; }, 20));
        fx.f.tap(button(fx, "continuebtn"));
        // The change of state is expected straight after the tap, while the overlay gets up to two
        // seconds to appear. Only once it is there can a test call choose on it.
        ASSERT_EQ(fx.stateName(), "states.game.AdRewardedVideo");
        ASSERT_TRUE(fx.f.runUntil([&fx] { return fx.network.overlay() != nullptr; }, 2));
        videoAt = fx.f.clock.getTimer();
    }

    std::int64_t startedAt { 0 };
    std::int64_t videoAt { 0 };
};

TEST_F(GameOverTest, ALoadFailureDuringTheSceneClosesTheGameAtTheOfferCheck)
{
    GameFlowFixture fx(options(loads(SimulatedAdSettings::LoadOutcome::failure)));
    // Taken before the game over, so the last check proves that closing the game adds exactly one
    // to the games played.
    const int gamesPlayed = fx.f.stores->statsStore->retrieve(Id::statsGamesPlayed);
    loseLastLife(fx);
    // The failure arrives after about a second, yet the scene is not cut short: the game is still
    // in EndGame at 5.7 s and closes only at the offer check.
    runTo(fx, 5.7);
    EXPECT_EQ(fx.stateName(), "states.game.EndGame");
    runTo(fx, 5.9);
    EXPECT_TRUE(closed(fx));
    EXPECT_EQ(offer(fx), nullptr);
    EXPECT_EQ(fx.f.stores->statsStore->retrieve(Id::statsGamesPlayed), gamesPlayed + 1);
}

TEST_F(GameOverTest, NoLoadAnswerWaitsFiveSecondsWithTheLoadingIndicator)
{
    GameFlowFixture fx(options(loads(SimulatedAdSettings::LoadOutcome::none)));
    loseLastLife(fx);
    runTo(fx, 5.9);
    // Kept as a reference to the state's own indicator, so the same object can be checked again
    // after the game has closed.
    const auto& waiting = fx.state<zorvath::EndGame>().loadingIndicator();
    ASSERT_TRUE(waiting.shown());
    EXPECT_TRUE(fx.onStage(*waiting.animation()));
    // The wait starts at the offer check, near 5.8 s, and lasts five seconds, so it ends near 10.8
    // s, between these two looks.
    runTo(fx, 10.7);
    EXPECT_EQ(fx.stateName(), "states.game.EndGame");
    runTo(fx, 10.9);
    EXPECT_TRUE(closed(fx));
    EXPECT_FALSE(waiting.shown());
}

TEST_F(GameOverTest, AVideoLoadedLateReplacesTheWaitWithTheTwelveSecondOffer)
{
    GameFlowFixture fx(options(loads(SimulatedAdSettings::LoadOutcome::success, 8000)));
    loseLastLife(fx);
    // An answer at 8 s falls inside the wait, which runs from about 5.8 s to 10.8 s, so the offer
    // can still take the place of the indicator.
    runTo(fx, 7.9);
    EXPECT_TRUE(fx.state<zorvath::EndGame>().loadingIndicator().shown());
    EXPECT_EQ(offer(fx), nullptr);
    runTo(fx, 8.1);
    ASSERT_NE(offer(fx), nullptr);
    EXPECT_FALSE(fx.state<zorvath::EndGame>().loadingIndicator().shown());
    EXPECT_TRUE(fx.onStage(*offer(fx)));
    EXPECT_EQ(offerTime(fx).text(), "");

    // The seconds show only in the last ten: 9 first, 0 in the last one; then the game closes.
    runTo(fx, 8.1 + 2.1);
    // The offer opens at about 8 s and runs for twelve. At 10.2 s some 9.8 s are left, shown as 9;
    // at 19.6 s some 0.4 s are left, shown as 0; by 20.2 s it has run out.
    EXPECT_EQ(offerTime(fx).text(), "9");
    runTo(fx, 8.1 + 11.5);
    EXPECT_EQ(offerTime(fx).text(), "0");
    runTo(fx, 8.1 + 12.1);
    EXPECT_TRUE(closed(fx));
}

TEST_F(GameOverTest, DecliningTheOfferClosesTheGame)
{
    GameFlowFixture fx(options(loads(SimulatedAdSettings::LoadOutcome::success)));
    loseLastLife(fx);
    runTo(fx, 5.9);
    ASSERT_NE(offer(fx), nullptr);
    // Bound before the tap, so that this very overlay can be checked for having left the stage,
    // whatever offer returns afterwards.
    platform::DisplayObject& shown = *offer(fx);
    fx.f.tap(button(fx, "nobtn"));
    EXPECT_TRUE(closed(fx));
    EXPECT_FALSE(fx.onStage(shown));
}

TEST_F(GameOverTest, AVideoClosedEarlyWaitsTenSecondsThenTellsThePlayerAndClosesTheGame)
{
    GameFlowFixture fx(options(loads(SimulatedAdSettings::LoadOutcome::success)));
    loseLastLife(fx);
    accept(fx);
    fx.network.overlay()->choose(VideoOverlay::Control::close);
    fx.f.step();
    const auto& waiting = fx.state<zorvath::AdRewardedVideo>().loadingIndicator();
    EXPECT_TRUE(waiting.shown());
    EXPECT_EQ(message(fx), nullptr);
    // Here `from` is the current time, so the two runs add up: 9.8 s and then 0.4 s, on either
    // side of the ten-second limit that began when the video was closed.
    runTo(fx, 9.8, fx.f.clock.getTimer());
    EXPECT_EQ(message(fx), nullptr);
    runTo(fx, 0.4, fx.f.clock.getTimer());
    ASSERT_NE(message(fx), nullptr);
    EXPECT_EQ(messageText(fx), zorvath::Strings::AD_NOT_COMPLETED);
    // The indicator stays up along with the message and goes only when the player closes it; until
    // then a late completion can still bring the extra life.
    EXPECT_TRUE(waiting.shown());
    closeMessage(fx);
    EXPECT_TRUE(closed(fx));
    EXPECT_FALSE(waiting.shown());
}

TEST_F(GameOverTest, APlaybackErrorIsShownUntilThePlayerClosesItThenEndsInTheStatistics)
{
    GameFlowFixture fx(options(loads(SimulatedAdSettings::LoadOutcome::success)));
    loseLastLife(fx);
    accept(fx);
    fx.network.overlay()->choose(VideoOverlay::Control::fail);
    fx.f.step();
    // One frame is enough: a playback error is told at once, without the ten-second wait that
    // follows an early close.
    ASSERT_NE(message(fx), nullptr);
    EXPECT_EQ(messageText(fx), zorvath::Strings::AD_VIDEO_FAILURE);

    // The failed video closes itself meanwhile; the message stays, with no wait for a completion.
    runTo(fx, 20, fx.f.clock.getTimer());
    // Twenty seconds is twice the wait for a completion, so a countdown started by the closing
    // video would have brought up AD_NOT_COMPLETED by now.
    EXPECT_EQ(fx.network.overlay(), nullptr);
    ASSERT_NE(message(fx), nullptr);
    EXPECT_EQ(messageText(fx), zorvath::Strings::AD_VIDEO_FAILURE);
    EXPECT_TRUE(fx.onStage(*message(fx)));
    EXPECT_FALSE(fx.state<zorvath::AdRewardedVideo>().loadingIndicator().shown());
    closeMessage(fx);
    EXPECT_TRUE(closed(fx));
}

TEST_F(GameOverTest, NoReportAfterTheVideoShowsTheFailureMessageAfterSixtySeconds)
{
    SimulatedAdSettings adverts = loads(SimulatedAdSettings::LoadOutcome::success);
    // A video of 600 s cannot end by itself before the sixty-second limit, so the message can only
    // come from the missing report.
    adverts.videoMilliseconds = 600000;
    GameFlowFixture fx(options(adverts));
    loseLastLife(fx);
    accept(fx);
    // The limit counts from the showing of the video, not from the game over, so the time is taken
    // as soon as accept has seen the overlay.
    const std::int64_t shownAt = fx.f.clock.getTimer();
    runTo(fx, 59.8, shownAt);
    EXPECT_EQ(message(fx), nullptr);
    runTo(fx, 60.2, shownAt);
    ASSERT_NE(message(fx), nullptr);
    EXPECT_EQ(messageText(fx), zorvath::Strings::AD_VIDEO_FAILURE);
    EXPECT_TRUE(fx.onStage(*message(fx)));
    closeMessage(fx);
    EXPECT_TRUE(closed(fx));
}

TEST_F(GameOverTest, ACompletedVideoGivesTheExtraLifeInEitherOrderOfItsReports)
{
    struct Case {
        const char* name;
        VideoOverlay::Control control;
    };
    // Each case builds a fixture of its own, so the stores and the advert state of the first game
    // cannot touch the second.
    for (const Case c : { Case { "completed then closed", VideoOverlay::Control::watchToEnd },
             Case { "closed then completed", VideoOverlay::Control::closeRewardLate } }) {
        SCOPED_TRACE(c.name);
        GameFlowFixture fx(options(loads(SimulatedAdSettings::LoadOutcome::success)));
        loseLastLife(fx);
        accept(fx);
        fx.network.overlay()->choose(c.control);
        EXPECT_TRUE(fx.runUntilState("states.game.ExtraLife", 5));
        EXPECT_EQ(fx.f.stores->gameStatsStore->retrieve(Id::gameInProgress), 1);
        // In both orders the completion comes within the ten-second wait, so the player is never
        // told that the video was not completed.
        EXPECT_EQ(message(fx), nullptr);
    }
}

TEST_F(GameOverTest, ACompletionThatComesAfterTheNotCompletedMessageStillCounts)
{
    SimulatedAdSettings adverts = loads(SimulatedAdSettings::LoadOutcome::success);
    // The message comes ten seconds after the close and the completion at twelve. The 11 s limit
    // below catches the message before the completion, and the 3 s after it reach past the
    // completion.
    adverts.lateCompletionMilliseconds = 12000;
    GameFlowFixture fx(options(adverts));
    loseLastLife(fx);
    accept(fx);
    fx.network.overlay()->choose(VideoOverlay::Control::closeRewardLate);
    ASSERT_TRUE(fx.f.runUntil([&fx] { return message(fx) != nullptr; }, 11));
    EXPECT_EQ(messageText(fx), zorvath::Strings::AD_NOT_COMPLETED);
    EXPECT_TRUE(fx.runUntilState("states.game.ExtraLife", 3));
    EXPECT_EQ(fx.f.stores->gameStatsStore->retrieve(Id::gameInProgress), 1);
}

TEST_F(GameOverTest, AThirdGameOverAfterTwoExtraLivesMakesNoOfferAndNoLoadRequest)
{
    GameFlowFixture fx(options(loads(SimulatedAdSettings::LoadOutcome::success)));
    // The last argument is the number of lives already gained; with two of them the game over
    // makes no offer.
    loseLastLife(fx, 12, 2);
    // One frame gives the scene its chance to ask for a video; a unit that is still idle shows
    // that it did not. The same check after the close covers the rest of the scene.
    fx.f.step();
    EXPECT_EQ(fx.network.rewardedVideoState(fx.adManager.rewardedVideoUnitId()),
        platform::SimulatedAdNetwork::UnitState::idle);
    // With nothing to load or offer, the scene still keeps its full length and closes at the usual
    // offer check.
    runTo(fx, 5.7);
    EXPECT_EQ(fx.stateName(), "states.game.EndGame");
    runTo(fx, 5.9);
    EXPECT_TRUE(closed(fx));
    EXPECT_EQ(offer(fx), nullptr);
    EXPECT_EQ(fx.network.rewardedVideoState(fx.adManager.rewardedVideoUnitId()),
        platform::SimulatedAdNetwork::UnitState::idle);
}

TEST_F(GameOverTest, TheSceneFollowsTheRunsAgainstTheBestAndTheAverage)
{
    struct Case {
        const char* name;
        int gamesPlayed;
        int runs;
        std::string_view crowd;
        std::string_view banner;
    };
    // Two games before, best 30, average 20.
    for (const Case c : { Case { "first game ever", 0, 50, "CrowdCheer", "WELL PLAYED" },
             Case { "personal best", 2, 31, "CrowdBigCheer", "PERSONAL BEST" },
             Case { "at the average", 2, 20, "CrowdCheer", "WELL PLAYED" },
             Case { "below the average", 2, 19, "CrowdBoo", "" } }) {
        SCOPED_TRACE(c.name);
        GameFlowFixture fx(options(loads(SimulatedAdSettings::LoadOutcome::failure)));
        zorvath::StatsStore& stats = *fx.f.stores->statsStore;
        stats.store(Id::statsGamesPlayed, c.gamesPlayed);
        // Two games at 20 points each store 40, an average of 20. So 31 beats the best of 30, 20
        // still counts as well played, and 19 is booed. With no games before, even 50 runs over a
        // stored best of 0 is not announced as a personal best.
        stats.store(Id::statsPointsScored, c.gamesPlayed * 20);
        stats.store(Id::statsHighScore, c.gamesPlayed > 0 ? 30 : 0);
        loseLastLife(fx, c.runs);
        // Cleared after EndGame is entered, so the crowd counts below hold only what the scene
        // plays from here on.
        fx.f.clearRecordings();
        runTo(fx, 0.9);
        // The banner is due one second into the scene. The case below the average expects an empty
        // text at both looks, since no banner comes up for it.
        EXPECT_EQ(bannerText(fx), "");
        runTo(fx, 1.1);
        EXPECT_EQ(bannerText(fx), c.banner);
        runTo(fx, 5.3);
        // The crowd and the searchlights start together between 5.3 and 5.5 s, shortly before the
        // offer check, and by then the batsman is hidden.
        EXPECT_EQ(fx.f.soundCount(c.crowd), 0U);
        EXPECT_FALSE(fx.display.searchlights->visible());
        runTo(fx, 5.5);
        EXPECT_EQ(fx.f.soundCount(c.crowd), 1U);
        EXPECT_TRUE(fx.display.searchlights->visible());
        EXPECT_FALSE(fx.display.batsman->visible());
    }
}

TEST_F(GameOverTest, TheExtraLifeOpensTheLevelAgainAndPlaysOnAtTheSameBall)
{
    GameFlowFixture fx(options(loads(SimulatedAdSettings::LoadOutcome::success)));
    // Set before loseLastLife, which carries the ball count over into the game it starts.
    fx.f.gameState->balls = 3;
    loseLastLife(fx);
    accept(fx);
    fx.network.overlay()->choose(VideoOverlay::Control::watchToEnd);
    ASSERT_TRUE(fx.runUntilState("states.game.ExtraLife", 5));
    // Until the teleport has ended the game is stored with no life left.
    EXPECT_EQ(fx.f.gameValue(Id::gameLives), 0);
    // The help card marks the end of the teleport. Only then are the new life and the count of
    // lives gained found in the store, and play stays stopped until the card is dismissed.
    ASSERT_TRUE(fx.f.runUntil([&fx] { return fx.f.helpScreens->card() != nullptr; }, 20));
    EXPECT_EQ(fx.f.gameState->lives, 1);
    EXPECT_EQ(fx.f.gameValue(Id::gameLives), 1);
    EXPECT_EQ(fx.f.gameValue(Id::gameLivesGained), 1);
    EXPECT_TRUE(fx.display.batsman->visible());
    EXPECT_FALSE(fx.f.gameState->playing);

    fx.dismissCard();
    EXPECT_EQ(fx.stateName(), "states.game.InitDelivery");
    EXPECT_TRUE(fx.f.gameState->playing);
    EXPECT_TRUE(fx.pauseButton.visible());
    // The ball count is the one at which the life was lost, so the extra life neither repeats the
    // level from its first ball nor skips a ball.
    EXPECT_EQ(fx.f.gameState->balls, 3);
    ASSERT_NE(fx.state<zorvath::InitDelivery>().deliveryManager(), nullptr);
}

TEST_F(GameOverTest, OnTheDesktopTheOfferComesWithoutAVideoAndItsDummyGivesTheLife)
{
    // The network never answers here, which elsewhere leads to the loading indicator; on the
    // desktop the offer is up at the usual check all the same.
    GameFlowFixture::Options o = options(loads(SimulatedAdSettings::LoadOutcome::none));
    o.platform = std::string(zorvath::Platform::desktop);
    GameFlowFixture fx(o);
    loseLastLife(fx);
    runTo(fx, 5.9);
    ASSERT_NE(offer(fx), nullptr);
    // Tapped directly instead of through accept, because accept waits for a network overlay and
    // the desktop shows a message in its place.
    fx.f.tap(button(fx, "continuebtn"));
    ASSERT_NE(message(fx), nullptr);
    EXPECT_EQ(messageText(fx), zorvath::AdRewardedVideo::DUMMY_VIDEO);
    // Closing this message grants the life, whereas closing AD_NOT_COMPLETED or AD_VIDEO_FAILURE
    // ends the game.
    closeMessage(fx);
    EXPECT_EQ(fx.stateName(), "states.game.ExtraLife");
}

TEST_F(GameOverTest, AnExtraLifeAfterTheSixthBallReplaysTheFinishedLevelTypeUnderTheNewNumber)
{
    GameFlowFixture::Options o = options(loads(SimulatedAdSettings::LoadOutcome::success));
    o.levelType = zorvath::LevelTypeIds::test_wicket;
    GameFlowFixture fx(o);
    fx.playFrom<zorvath::InitDelivery>(zorvath::LevelTypeIds::test_wicket);
    zorvath::GameState& model = *fx.f.gameState;
    // Set after playFrom, because that starts a new game. With one life left and five balls done,
    // the next ball is both the sixth of the level and the end of the game.
    model.lives = 1;
    model.balls = 5;
    ASSERT_TRUE(fx.runUntilState("states.game.EndGame", 12));
    // The level has already moved on when the game over begins: the sixth ball counts as finished,
    // so the model stands at level 2 with no balls.
    EXPECT_EQ(model.level, 2);
    EXPECT_EQ(model.balls, 0);
    startedAt = fx.f.clock.getTimer();

    accept(fx);
    fx.network.overlay()->choose(VideoOverlay::Control::watchToEnd);
    ASSERT_TRUE(fx.runUntilState("states.game.ExtraLife", 5));
    ASSERT_TRUE(fx.f.runUntil([&fx] { return fx.f.helpScreens->card() != nullptr; }, 20));
    fx.dismissCard();
    ASSERT_EQ(fx.stateName(), "states.game.InitDelivery");
    // The number is new but the level type is the one just finished, and the HUD reads level 2
    // with no balls as "2.0".
    EXPECT_EQ(model.currentLevel->type, zorvath::LevelTypeIds::test_wicket);
    EXPECT_EQ(fx.hudText("level"), "2.0");
    EXPECT_DOUBLE_EQ(fx.f.ticks.speedAdjust, 1.01);
    EXPECT_EQ(fx.f.gameValue(Id::gameLevelTypeId), 0);
}

} // namespace

} // namespace zorvath_flow_test

namespace zorvath_flow_test {
namespace {

// The last wicket falls in the spotlit stadium; the game-over scene then brings the floodlights
// up through the dark. In every frame the machine, the batsman and the stumps share one look:
// all dimmed in the dark, or all lit.
TEST(GameOverLighting, TheMachineBatsmanAndStumpsComeOutOfTheDarkTogether)
{
    GameFlowFixture::Options o;
    o.levelType = zorvath::LevelTypeIds::test_wicket;
    GameFlowFixture fx(o);
    fx.playFrom<zorvath::InitDelivery>(zorvath::LevelTypeIds::test_wicket);
    // Set before the last ball, so the game-over scene begins in the dark and has to bring the
    // light up itself.
    fx.display.alterStadiumStateInstant(StadiumLight::spotlights);
    fx.f.gameState->lives = 1;
    ASSERT_TRUE(fx.runUntilState("states.game.EndGame", 12));
    // A red multiplier below 1 counts as dimmed, so an object that is only partly lit still
    // belongs to the dark look.
    const auto dimmed = [](const platform::DisplayObject& object) { return object.colorTransform().redMultiplier < 1; };
    const std::int64_t from = fx.f.clock.getTimer();
    int dark = 0;
    int lit = 0;
    while (fx.f.clock.getTimer() - from < 3000) {
        // The frame is stepped before the comparison, so each check sees a finished frame. The
        // assertions stop at the first frame in which the looks differ and print its time since
        // the game over.
        fx.f.step();
        const bool machine = dimmed(fx.display.varidovuze->varidovuze);
        ASSERT_EQ(dimmed(*fx.display.batsman), machine) << fx.f.clock.getTimer() - from << " ms";
        ASSERT_EQ(dimmed(*fx.display.stumps), machine) << fx.f.clock.getTimer() - from << " ms";
        (machine ? dark : lit) += 1;
    }
    // Both counts must be above zero; otherwise the loop would have compared only one look and
    // shown nothing about the change from dark to light.
    EXPECT_GT(dark, 0);
    EXPECT_GT(lit, 0);
    EXPECT_EQ(fx.display.stadium->background.shownImage(), "plain");
}

} // namespace
} // namespace zorvath_flow_test
