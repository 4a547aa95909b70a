#include "states/delivery/BallFixture.h"

#include "config/LevelTypeIds.h"
#include "data/Id.h"
#include "display/BallAnimator.h"
#include "states/delivery/InitBowl.h"

namespace zorvath_flow_test {
namespace {

using zorvath::LevelTypeIds;

// The level flow starts the next ball from inside the `complete` of the last: the pool has the
// manager back by then, so a whole level runs on the first manager, and the shot input's count
// is back to 0 after every ball.
TEST_F(BallTest, AWholeLevelRunsOnOneManagerAndLeavesTheInputCountAt0AfterEveryBall)
{
    game.playLevel(LevelTypeIds::standard_slow);
    std::vector<int> countsAfterBalls;
    std::vector<const DeliveryManager*> handedOut;
    const platform::Connection next = game.deliveries().all().front()->complete.connect([&](DeliveryManager&) {
        countsAfterBalls.push_back(game.shotControl.runCount());
        if (countsAfterBalls.size() == 6)
            return;
        DeliveryManager& again = game.deliveries().newDeliveryManager();
        handedOut.push_back(&again);
        game.random.pushIndex(3, 11); // 1131
        again.startNewDelivery();
    });
    bowl(1131);
    int presses = 0;
    const bool played = game.runUntil(
        [&] {
            // Every other ball is played at; the rest run past the bat untouched.
            if (manager->fsm.currentIs<zorvath::BallApproaching>()
                && presses < static_cast<int>(countsAfterBalls.size()) && countsAfterBalls.size() % 2 == 0
                && !manager->delivery.shotPlayed) {
                ++presses;
                pressAt(5, Strokes::SHOT_RIGHT);
            }
            return countsAfterBalls.size() == 6;
        },
        60);
    ASSERT_TRUE(played);

    EXPECT_EQ(countsAfterBalls, std::vector<int>(6, 0));
    EXPECT_EQ(handedOut, std::vector<const DeliveryManager*>(5, manager));
    EXPECT_EQ(game.deliveries().all().size(), 1U);
    EXPECT_EQ(game.deliveries().freeCount(), 1U);
    EXPECT_EQ(game.gameState->level, 2);
    EXPECT_EQ(game.gameValue(zorvath::Id::gameLevel), 2);
    EXPECT_GT(game.gameState->runs, 0);
    EXPECT_TRUE(game.errors.empty());
}

TEST_F(BallTest, EndingOrCancellingAManagerWithNoBallDoesNothing)
{
    zorvath::DeliveryManagerProvider& pool = game.deliveries();
    DeliveryManager& first = *pool.all().front();
    pool.cancelAllDeliveries();
    EXPECT_TRUE(first.fsm.currentIs<zorvath::NullState>()) << "a manager that never bowled rests in NullState";
    EXPECT_EQ(pool.freeCount(), 1U);

    game.playLevel(LevelTypeIds::standard_slow);
    bowl(1131);
    EXPECT_EQ(manager, &first);
    const DeliveryManager* second = &pool.newDeliveryManager();
    EXPECT_EQ(second, pool.all().back()) << "a second one only while the first is out";
    EXPECT_EQ(pool.all().size(), 2U);
    finish();
    EXPECT_EQ(completes, 1);

    manager->endDelivery();
    manager->cancelDelivery();
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(manager->fsm.currentIs<zorvath::NullState>());
    EXPECT_EQ(&pool.newDeliveryManager(), &first);
}

// A cancelled ball leaves its state before its path ends, so the path's end is no dead ball:
// the ball is never processed, stored or reported, and the manager goes back to the pool.
TEST_F(BallTest, ACancelledBallIsNeverProcessed)
{
    game.playLevel(LevelTypeIds::standard_slow);
    bowl(1121);
    ASSERT_TRUE(runUntilIn<zorvath::WaitForDeadBall>());
    ASSERT_TRUE(manager->delivery.isOut);
    // Ending the path now would be the dead ball the state waits for, the batsman being done.
    ASSERT_TRUE(game.runUntil([this] { return !display().batsmanAnimationPlaying(); }, 0.5));
    ASSERT_TRUE(manager->fsm.currentIs<zorvath::WaitForDeadBall>());
    ASSERT_TRUE(manager->ballAnimator.running);
    game.recorder.calls.clear();

    cancelAll();
    game.run(3);

    EXPECT_TRUE(manager->fsm.currentIs<zorvath::NullState>());
    EXPECT_FALSE(manager->ballAnimator.running);
    EXPECT_EQ(game.ticks.tick().numListeners(), 0U) << "off the scaled tick";
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(game.gameState->balls, 0);
    EXPECT_EQ(game.gameState->lives, 3);
    EXPECT_EQ(game.gameValue(zorvath::Id::gameLives), 3);
    EXPECT_TRUE(game.analyticsEvents().empty());
    EXPECT_EQ(game.shotControl.runCount(), 0);
    EXPECT_EQ(game.deliveries().freeCount(), 1U);
    EXPECT_EQ(&game.deliveries().newDeliveryManager(), manager);
}

TEST_F(BallTest, AReusedCancelledManagerCarriesNoListenerOfTheFlow)
{
    game.playLevel(LevelTypeIds::standard_slow);
    bowl(1131);
    int heardByTheFlow = 0;
    const platform::Connection flow = manager->complete.connect([&](DeliveryManager&) { ++heardByTheFlow; });
    cancelAll();

    take();
    manager->startNewDelivery();
    finish();
    EXPECT_EQ(heardByTheFlow, 0);
    EXPECT_EQ(game.deliveries().all().size(), 1U);
    EXPECT_EQ(game.deliveries().freeCount(), 1U);
}

TEST_F(BallTest, APausedBallStandsStillAndGoesOnFromTheSameTime)
{
    game.playLevel(LevelTypeIds::standard_slow);
    bowl(1131);
    game.run(0.3);
    const double time = manager->delivery.ballTimePassed;
    game.ticks.pause();
    game.run(2);
    EXPECT_EQ(manager->delivery.ballTimePassed, time);
    EXPECT_TRUE(manager->fsm.currentIs<zorvath::BallApproaching>());
    game.ticks.resume();
    pressAt(5);
    EXPECT_EQ(manager->delivery.shotFrame, 5);
    finish();
}

// A knocked-down batsman takes no shot: the ball counts as played at, so its end stops no input
// that it never started.
TEST_F(BallTest, ABallToAKnockedDownBatsmanLeavesTheInputCountAlone)
{
    game.playLevel(LevelTypeIds::standard_slow);
    take();
    const platform::Connection knockDown = manager->fsm.stateChanged.connect([this](const engine::StateChange& change) {
        if (change.current == "states.delivery.BallApproaching")
            game.gameState->batsmanDown = true;
    });
    game.random.pushIndex(3, 11);
    manager->startNewDelivery();
    ASSERT_TRUE(runUntilIn<zorvath::BallApproaching>());
    EXPECT_FALSE(game.shotControl.running());
    game.tapShot(Strokes::SHOT_LEFT);
    finish();

    EXPECT_EQ(game.shotControl.runCount(), 0);
    EXPECT_FALSE(manager->delivery.batSwung);
}

// The easy arrays of an early super sixth ball are put in and taken out by the same ball,
// whatever level it led to; a later super sixth ball leaves the arrays in force alone.
TEST_F(BallTest, TheSuperSixthBallTakesOutOnlyTheArraysItPutIn)
{
    struct Case {
        int level;
        const zorvath::HitResultArray* before;
        const zorvath::HitResultArray* during;
        const zorvath::HitResultArray* after;
    };
    const Case cases[] = {
        { 4, &Strokes::HIT_RESULT_ARRAY, &Strokes::EASY_HIT_RESULT_ARRAY, &Strokes::HIT_RESULT_ARRAY },
        { 5, &Strokes::GOLF_HIT_RESULT_ARRAY, &Strokes::GOLF_HIT_RESULT_ARRAY, &Strokes::GOLF_HIT_RESULT_ARRAY },
    };
    for (const Case& c : cases) {
        game.playLevel(LevelTypeIds::standard_slow, c.level);
        game.gameState->balls = 5;
        game.gameState->superSixthBall = true;
        game.gameState->hitResultArray = c.before;
        bowl(1131);
        EXPECT_EQ(game.gameState->hitResultArray, c.during) << c.level;
        EXPECT_TRUE(game.gameState->ballType.isA(zorvath::BallType::SUPER_BALL)) << c.level;
        finish();
        EXPECT_EQ(game.gameState->level, c.level + 1);
        EXPECT_EQ(game.gameState->hitResultArray, c.after) << c.level;
        EXPECT_FALSE(game.gameState->ballType.isA(zorvath::BallType::SUPER_BALL)) << c.level;
    }
}

// Balls in flight together share the one shot input: a press reaches every ball listening.
TEST_F(BallTest, OnePressReachesEveryBallInFlight)
{
    game.playLevel(LevelTypeIds::special_fast_SuperSixtySecs);
    game.gameState->sixtySecs = true;
    game.random.pushIndex(0, 12); // 3121, for both
    game.random.pushIndex(0, 12);
    take();
    DeliveryManager& first = *manager;
    first.startNewDelivery();
    take();
    DeliveryManager& second = *manager;
    second.startNewDelivery(true);
    ASSERT_NE(&first, &second);
    ASSERT_TRUE(game.runUntil([&] {
        return first.fsm.currentIs<zorvath::BallApproaching>() && second.fsm.currentIs<zorvath::BallApproaching>();
    }));
    EXPECT_EQ(game.shotControl.runCount(), 2);

    pressAt(5);

    EXPECT_TRUE(first.delivery.shotPlayed);
    EXPECT_TRUE(second.delivery.shotPlayed);
    EXPECT_EQ(game.shotControl.runCount(), 0);
    ASSERT_TRUE(game.runUntil(
        [&] { return first.fsm.currentIs<zorvath::NullState>() && second.fsm.currentIs<zorvath::NullState>(); }));
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(game.deliveries().freeCount(), 2U);
    EXPECT_EQ(game.gameValue(zorvath::Id::gameSixtySecsDeliveries), 2);
    EXPECT_EQ(game.shotControl.runCount(), 0);
}

} // namespace
} // namespace zorvath_flow_test
