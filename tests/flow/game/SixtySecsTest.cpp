#include "flow/game/GameFlowFixture.h"

#include "config/LevelTypeIds.h"
#include "data/Id.h"
#include "model/GameState.h"
#include "states/delivery/DeliveryManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zorvath_flow_test {

namespace {

using zorvath::Id;
using zorvath::LevelTypeIds;
using zorvath::PlaySixtySecs;

GameFlowFixture::Options bonusLevels()
{
    GameFlowFixture::Options o;
    o.levelType = LevelTypeIds::special_fast_SuperSixtySecs;
    // The fixed tick's longest frame, so the clock of the mode and the frames agree.
    o.flow.frameMilliseconds = 50;
    return o;
}

// Plays the mode to its end, noting the mode's time at each ball start and at the first playing
// of each sound of interest.
struct ModeRun {
    std::vector<double> ballTimes;
    // The wind-up each ball began with: "InitBowl" or "InitBowlShort".
    std::vector<std::string> bowls;
    double warningAt { -1 };
    double endAt { -1 };
    // The HUD clock before each frame: entry k + 1 is what frame k showed.
    std::vector<std::string> clockReadings;

    void play(GameFlowFixture& fx, double maxSeconds = 75)
    {
        PlaySixtySecs& mode = fx.state<PlaySixtySecs>();
        unsigned started = mode.ballsStarted();
        fx.f.clearRecordings();
        // A ball of the level before the mode is not one of the mode's.
        std::vector<const zorvath::DeliveryManager*> before;
        for (const zorvath::DeliveryManager* ball : fx.f.deliveries().all()) {
            if (ball->inPlay())
                before.push_back(ball);
        }
        ASSERT_TRUE(fx.f.runUntil(
            [&] {
                if (fx.stateName() != "states.game.PlaySixtySecs")
                    return true;
                if (mode.ballsStarted() != started) {
                    started = mode.ballsStarted();
                    ballTimes.push_back(mode.timePassed());
                    // The ball before is well past its wind-up, two seconds on.
                    for (const zorvath::DeliveryManager* ball : fx.f.deliveries().all()) {
                        const std::string_view state = ball->fsm.currentStateName();
                        if (state.find("InitBowl") != std::string_view::npos
                            && std::find(before.begin(), before.end(), ball) == before.end())
                            bowls.emplace_back(state.substr(state.rfind('.') + 1));
                    }
                }
                if (warningAt < 0 && fx.f.soundCount("CrowdCountdown10") > 0)
                    warningAt = mode.timePassed();
                if (endAt < 0 && fx.f.soundCount("SuperSixtySecsEnd") > 0)
                    endAt = mode.timePassed();
                clockReadings.push_back(fx.hudText("time"));
                return false;
            },
            maxSeconds));
    }
};

TEST(SixtySecs, TheBonusLevelGoesStraightToItsEntryThenBowlsThirtyBallsTwoSecondsApart)
{
    GameFlowFixture fx(bonusLevels());
    fx.machine.changeState<zorvath::InitGame>();
    ASSERT_TRUE(fx.runUntilState("states.game.InitSixtySecs", 25));
    // No level card on the way, and play goes on.
    EXPECT_TRUE(fx.f.gameState->playing);
    EXPECT_FALSE(fx.pauseButton.visible());
    ASSERT_TRUE(fx.f.runUntil([&fx] { return fx.f.helpScreens->card() != nullptr; }, 15));
    EXPECT_EQ(fx.f.helpScreens->cardType(), "HelpSuperSixtySecs");
    EXPECT_TRUE(fx.f.gameState->sixtySecs);
    EXPECT_EQ(fx.f.gameValue(Id::gameIsInSixtySecs), 1);
    EXPECT_EQ(fx.hudText("time"), "60");
    fx.dismissCard();
    ASSERT_EQ(fx.stateName(), "states.game.PlaySixtySecs");

    ModeRun run;
    run.play(fx);
    ASSERT_EQ(run.ballTimes.size(), 30U);
    for (std::size_t i = 0; i < run.ballTimes.size(); ++i)
        EXPECT_NEAR(run.ballTimes[i], 2.0 * static_cast<double>(i), 0.051) << i;
    // The first ball with the normal wind-up, every later one with the short.
    std::vector<std::string> bowls(30, "InitBowlShort");
    bowls.front() = "InitBowl";
    EXPECT_EQ(run.bowls, bowls);
    EXPECT_NEAR(run.warningAt, 50, 0.051);
    EXPECT_NEAR(run.endAt, 60, 0.051);
    EXPECT_EQ(fx.f.soundCount("CrowdBigCheer"), 1U);
    EXPECT_EQ(fx.f.soundCount("CrowdCountdown10"), 1U);
    ASSERT_GE(run.clockReadings.size(), 2U);
    EXPECT_EQ(run.clockReadings[1], "60");
    EXPECT_EQ(run.clockReadings.back(), "0");

    // The last ball's end leaves the mode for the next level; the mode is closed.
    EXPECT_EQ(fx.state<PlaySixtySecs>().ballsComplete(), 30U);
    EXPECT_EQ(fx.stateName(), "states.game.InitLevel");
    EXPECT_FALSE(fx.f.gameState->sixtySecs);
    EXPECT_EQ(fx.f.gameState->level, 2);
    EXPECT_EQ(fx.f.gameValue(Id::gameIsInSixtySecs), 0);
    EXPECT_TRUE(fx.pauseButton.visible());
}

TEST(SixtySecs, AStoredModeContinuesAtItsBallCount)
{
    struct Case {
        int balls;
        std::string firstClock;
        bool warning;
    };
    for (const Case& c : { Case { 10, "40", true }, Case { 25, "10", false } }) {
        SCOPED_TRACE(c.balls);
        GameFlowFixture fx(bonusLevels());
        fx.playFrom<zorvath::InitDelivery>(LevelTypeIds::special_fast_SuperSixtySecs);
        fx.f.gameState->sixtySecsInit();
        fx.f.gameState->sixtySecs = true;
        fx.machine.changeState<PlaySixtySecs>();
        fx.state<PlaySixtySecs>().setBallsBowled(c.balls);

        ModeRun run;
        run.play(fx);
        ASSERT_GE(run.clockReadings.size(), 2U);
        EXPECT_EQ(run.clockReadings[1], c.firstClock);
        ASSERT_EQ(run.ballTimes.size(), static_cast<std::size_t>(30 - c.balls));
        EXPECT_NEAR(run.ballTimes.front(), 2.0 * c.balls, 0.051);
        EXPECT_EQ(run.bowls, std::vector<std::string>(30 - c.balls, "InitBowlShort"));
        EXPECT_EQ(fx.f.soundCount("CrowdCountdown10"), c.warning ? 1U : 0U);
        EXPECT_NEAR(run.endAt, 60, 0.051);
        EXPECT_EQ(fx.stateName(), "states.game.InitLevel");
    }
}

} // namespace

} // namespace zorvath_flow_test
