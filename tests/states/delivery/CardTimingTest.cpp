#include "art/SceneAnchors.h"
#include "config/Level.h"
#include "config/LevelTypeIds.h"
#include "config/ScreenSize.h"
#include "config/Strokes.h"
#include "display/BallAnimator.h"
#include "model/Delivery.h"
#include "states/NullState.h"
#include "states/delivery/BallApproaching.h"
#include "states/delivery/DeliveryManager.h"
#include "support/FlowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

namespace zorvath_flow_test {
namespace {

using zorvath::Strokes;

// Heights on the screen, in native art units, that a player can see: the batsman's elbows and
// his gloves as he stands waiting, and the middle stump's line.
constexpr double ELBOW_HEIGHT = 248;
constexpr double GLOVE_HEIGHT = 276;
constexpr double MIDDLE_STUMP_X = zorvath::art::STUMPS_HIT.x;

// A player who follows a card: watches the ball on the screen and presses when it has dropped to
// `pressAt`, on the left when it comes at the stumps and on the right when it is wide of them.
class CardPlayer : public testing::Test {
protected:
    struct Result {
        int slot { 0 };
        int runs { 0 };
    };

    Result play(int deliveryId, double pressAt)
    {
        game.playLevel(zorvath::LevelTypeIds::standard_allStraight);
        // No wicket, so no ball waits on the life-lost card.
        game.gameState->noStumps = true;
        const auto list = game.gameState->currentLevel->deliveries;
        const auto found = std::find(list.begin(), list.end(), deliveryId);
        EXPECT_NE(found, list.end()) << deliveryId;
        game.random.pushIndex(static_cast<std::size_t>(found - list.begin()), list.size());
        zorvath::DeliveryManager& manager = game.deliveries().newDeliveryManager();
        manager.startNewDelivery(false);
        const bool pressed = game.runUntil(
            [&] {
                // A press after the ball has passed the bat still swings, late.
                if (manager.fsm.currentIs<zorvath::NullState>() || !game.shotControl.running())
                    return false;
                const platform::DisplayObject& ball = manager.ballAnimator.ballSprite();
                const double x = (ball.x() - zorvath::ScreenSize::deliveryOffset.x) / zorvath::ScreenSize::scale
                    + zorvath::art::PATH_ORIGIN.x;
                const double y = (ball.y() - zorvath::ScreenSize::deliveryOffset.y) / zorvath::ScreenSize::scale
                    + zorvath::art::PATH_ORIGIN.y;
                if (!ball.visible() || y < pressAt)
                    return false;
                game.tapShot(x <= MIDDLE_STUMP_X ? Strokes::SHOT_LEFT : Strokes::SHOT_RIGHT);
                return true;
            },
            5);
        EXPECT_TRUE(pressed) << deliveryId << ": the ball never came down to " << pressAt;
        EXPECT_TRUE(game.runUntil([&] { return manager.fsm.currentIs<zorvath::NullState>(); }, 15)) << deliveryId;
        return { manager.delivery.shotFrame, manager.delivery.shotScore };
    }

    // Every press, as frames of the game come: 60 a second.
    zorvath_test_support::FlowFixture game { zorvath_test_support::FlowFixture::Options { .frameMilliseconds = 17 } };
};

// The straight balls of every pace that the cards' rule is drawn for (the fast full toss dips late
// and the bouncer rises, so their cue comes later on the screen).
const int STRAIGHT_BALLS[] = { 1122, 1222, 1232, 2122, 2132, 2222, 2232, 3222, 3232 };

// "Press as the ball drops past the batsman's elbows, a moment before it reaches the bat": runs
// off every ball, at every pace. "Press just as the ball reaches you" (the ball at the gloves)
// is too late for most.
TEST_F(CardPlayer, PressingWhereTheCardsSayHitsEveryPaceAndPressingAsTheBallArrivesIsLate)
{
    std::ostringstream report;
    std::map<int, int> hitsByPace;
    std::map<int, int> lateHitsByPace;
    for (const int id : STRAIGHT_BALLS) {
        const Result cue = play(id, ELBOW_HEIGHT);
        const Result late = play(id, GLOVE_HEIGHT);
        report << id << ": at the elbows slot " << cue.slot << " (" << cue.runs << " runs), at the gloves slot "
               << late.slot << " (" << late.runs << " runs)\n";
        EXPECT_GT(cue.runs, 0) << id << " slot " << cue.slot;
        hitsByPace[id / 1000] += cue.runs > 0 ? 1 : 0;
        lateHitsByPace[id / 1000] += late.runs > 0 ? 1 : 0;
        EXPECT_GT(late.slot, cue.slot) << id;
    }
    EXPECT_EQ(hitsByPace.size(), 3U);
    // Pressed as the ball arrives, no pace gives runs off every ball, and the fast ones none.
    EXPECT_LT(lateHitsByPace[1], 3);
    EXPECT_LT(lateHitsByPace[2], 4);
    EXPECT_EQ(lateHitsByPace[3], 0);
    std::cout << report.str();
    EXPECT_TRUE(game.errors.empty());
}

} // namespace
} // namespace zorvath_flow_test
