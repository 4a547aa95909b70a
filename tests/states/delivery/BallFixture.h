#pragma once

#include "config/Level.h"
#include "config/Strokes.h"
#include "display/GameDisplay.h"
#include "model/Delivery.h"
#include "states/NullState.h"
#include "states/delivery/BallApproaching.h"
#include "states/delivery/BallPassedBat.h"
#include "states/delivery/BowlComplete.h"
#include "states/delivery/WaitForDeadBall.h"
#include "support/FlowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace zorvath_flow_test {

using zorvath::DeliveryManager;
using zorvath::Strokes;

// Balls bowled one at a time from the pool, as the level flow bowls them, with the states each
// ball went through and the clock time each was entered at.
class BallTest : public testing::Test {
protected:
    struct Change {
        std::string state;
        std::int64_t at;
    };

    // Takes a manager from the pool and starts a ball of `deliveryId`, which must be on the
    // current level's list; returns once the machine has let the ball go.
    void bowl(int deliveryId, bool isShort = false)
    {
        const auto list = game.gameState->currentLevel->deliveries;
        const auto found = std::find(list.begin(), list.end(), deliveryId);
        ASSERT_NE(found, list.end()) << deliveryId;
        game.random.pushIndex(static_cast<std::size_t>(found - list.begin()), list.size());
        take();
        manager->startNewDelivery(isShort);
        ASSERT_TRUE(runUntilIn<zorvath::BallApproaching>(5)) << "the ball was never released";
    }

    void take()
    {
        manager = &game.deliveries().newDeliveryManager();
        if (manager->fsm.stateChanged.numListeners() == 0) {
            managers.push_back(manager);
            manager->fsm.stateChanged.add(this, &BallTest::changed);
            manager->complete.add(this, &BallTest::completed);
        }
    }

    // Presses `shot` once the ball time reaches the slot position `slot` (28.8ths of a second
    // since the window opened), stepping at most a millisecond past it.
    void pressAt(double slot, int shot = Strokes::SHOT_LEFT)
    {
        const zorvath::Delivery& ball = manager->delivery;
        const double target = ball.ballEntersHitWindow + slot / Strokes::SLOTS_PER_SECOND;
        while (ball.ballTimePassed < target) {
            const double left = (target - ball.ballTimePassed) / game.ticks.speedAdjust;
            game.step(std::clamp(static_cast<int>(std::ceil(left * 1000)), 1, game.options().frameMilliseconds));
            ASSERT_TRUE(manager->fsm.currentIs<zorvath::BallApproaching>()) << "the ball passed the bat first";
        }
        game.tapShot(shot);
    }

    template <typename S> bool runUntilIn(double seconds = 15)
    {
        return game.runUntil([this] { return manager->fsm.currentIs<S>(); }, seconds);
    }
    // Runs the ball on until it has ended.
    void finish() { ASSERT_TRUE(runUntilIn<zorvath::NullState>()) << "the ball did not end"; }
    // Runs until the after-ball step has begun.
    void untilBowlComplete() { ASSERT_TRUE(runUntilIn<zorvath::BowlComplete>()) << "the ball never ended"; }

    // Every ball ended as a pause-menu restart ends them.
    void cancelAll() { game.deliveries().cancelAllDeliveries(); }

    [[nodiscard]] std::vector<std::string> statesSince(std::size_t from) const
    {
        std::vector<std::string> names;
        for (std::size_t i = from; i < changes.size(); ++i)
            names.push_back(changes[i].state);
        return names;
    }
    // Scaled seconds between the latest entries of two states.
    [[nodiscard]] double scaledSecondsBetween(std::string_view first, std::string_view second) const
    {
        std::optional<std::int64_t> from;
        std::optional<std::int64_t> to;
        for (const Change& change : changes) {
            if (change.state == first)
                from = change.at;
            if (change.state == second)
                to = change.at;
        }
        return from && to ? static_cast<double>(*to - *from) / 1000 * game.ticks.speedAdjust : -1;
    }

    [[nodiscard]] zorvath::GameDisplay& display() { return game.display(); }
    // Whether a clip player shows its clip (a player hides the clip, not itself).
    [[nodiscard]] static bool shows(const platform::DisplayObjectContainer& player)
    {
        return player.visible() && player.numChildren() > 0 && player.getChildAt(0)->visible();
    }

    // Frames of the longest the fixed tick takes at once: fewer frames for the same play.
    zorvath_test_support::FlowFixture game { zorvath_test_support::FlowFixture::Options { .frameMilliseconds = 50 } };
    DeliveryManager* manager { nullptr };
    std::vector<DeliveryManager*> managers;
    std::vector<Change> changes;
    int completes { 0 };

private:
    void changed(const engine::StateChange& change)
    {
        changes.push_back({ std::string(change.current), game.clock.getTimer() });
    }
    void completed(DeliveryManager&) { ++completes; }
};

} // namespace zorvath_flow_test
