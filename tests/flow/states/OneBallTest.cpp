/*
 * Bowls one chosen ball with no shot played and checks the states it passes through, the counters
 * and the sound. The fixture keeps one DeliveryManager and records its state changes and
 * completions through signal connections. A level has to be in play before bowl() runs, because
 * bowl() looks the ball up in the current level's list and queues the random index that selects
 * it.
 */
#include "config/Level.h"
#include "config/LevelTypeIds.h"
#include "config/Strokes.h"
#include "data/Id.h"
#include "display/BallAnimator.h"
#include "model/Delivery.h"
#include "states/NullState.h"
#include "states/delivery/BallApproaching.h"
#include "support/FlowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using zorvath::DeliveryManager;
using zorvath::LevelTypeIds;
using zorvath::Strokes;
using zorvath_test_support::FlowFixture;

class OneBall : public testing::Test {
protected:
    void SetUp() override
    {
        manager = &game.deliveries().newDeliveryManager();
        tracing = manager->fsm.stateChanged.connect(
            [this](const engine::StateChange& change) { trace.push_back(std::string(change.current)); });
        completing = manager->complete.connect([this](DeliveryManager&) { ++completes; });
    }

    // Starts a ball of `deliveryId`, which must be on the level's list.
    void bowl(int deliveryId)
    {
        const auto list = game.gameState->currentLevel->deliveries;
        const auto found = std::find(list.begin(), list.end(), deliveryId);
        ASSERT_NE(found, list.end());
        // The index is queued before startNewDelivery() because the choice of ball draws on it.
        game.random.pushIndex(static_cast<std::size_t>(found - list.begin()), list.size());
        manager->startNewDelivery();
        ASSERT_TRUE(game.runUntil([this] { return manager->fsm.currentIs<zorvath::BallApproaching>(); }, 5));
    }

    [[nodiscard]] bool ended() const { return manager->fsm.currentIs<zorvath::NullState>(); }

    FlowFixture game;
    DeliveryManager* manager { nullptr };
    std::vector<std::string> trace;
    int completes { 0 };
    // Declared after the trace and the counter, so both connections are destroyed before the data
    // their handlers write to.
    platform::Connection tracing;
    platform::Connection completing;
};

TEST_F(OneBall, ABallNotPlayedAtRunsToItsEndAndIsCounted)
{
    game.playLevel(LevelTypeIds::standard_slow);
    bowl(1131);

    // bowl() has already waited for BallApproaching, so NullState here can only have been reached
    // after the ball was under way.
    ASSERT_TRUE(game.runUntil([this] { return ended(); }, 10));

    EXPECT_EQ(trace,
        (std::vector<std::string> { "states.delivery.InitBowl", "states.delivery.BallApproaching",
            "states.delivery.BallPassedBat", "states.delivery.WaitForDeadBall", "states.delivery.BowlComplete",
            "states.NullState" }));
    EXPECT_EQ(completes, 1);
    // A ball let go sets both noShot and shotPlayed; batSwung is what tells it from a real stroke.
    EXPECT_TRUE(manager->delivery.noShot);
    EXPECT_TRUE(manager->delivery.shotPlayed);
    EXPECT_FALSE(manager->delivery.batSwung);
    EXPECT_EQ(game.shotControl.runCount(), 0);
    EXPECT_FALSE(game.shotControl.running());
    EXPECT_EQ(game.gameState->balls, 1);
    EXPECT_EQ(game.gameValue(zorvath::Id::gameBalls), 1);
    EXPECT_EQ(game.soundCount("CrowdBoo"), 1U);
    EXPECT_TRUE(game.errors.empty());
}

} // namespace
