#include "flow/game/GameFlowFixture.h"

#include "config/LevelTypeIds.h"
#include "config/ShotOutcome.h"
#include "config/Strokes.h"
#include "data/Id.h"
#include "data/StatsStore.h"
#include "model/Delivery.h"
#include "model/GameState.h"
#include "states/delivery/BallApproaching.h"
#include "states/delivery/DeliveryManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zorvath_flow_test {

namespace {

using zorvath::Id;
using zorvath::Strokes;

constexpr int LONG_FRAME = 50;
constexpr int SHORT_FRAME = 20;

// The shot that meets the ball, if any.
std::optional<int> shotThatMeets(const zorvath::Delivery& delivery)
{
    const zorvath::ShotRow* row = Strokes::stroke("hit_" + std::to_string(delivery.id));
    if (row == nullptr)
        return std::nullopt;
    for (const int shot : { Strokes::SHOT_LEFT, Strokes::SHOT_RIGHT }) {
        if ((*row)[static_cast<std::size_t>(shot)].outcome == zorvath::ShotOutcome::BALL_HITS_BAT)
            return shot;
    }
    return std::nullopt;
}

TEST(WholeGame, LevelsOfBallsThenThreeWicketsAndTheStatistics)
{
    GameFlowFixture::Options o;
    o.levelType = zorvath::LevelTypeIds::standard_slowStraight;
    o.adverts.loadOutcome = platform::SimulatedAdSettings::LoadOutcome::failure;
    GameFlowFixture fx(o);
    zorvath::GameState& model = *fx.f.gameState;

    // After every ball the stored game must read as the model does.
    int ballsChecked = 0;
    std::vector<std::string> mismatches;
    const platform::Connection checking = fx.machine.stateChanged.connect([&](const engine::StateChange& change) {
        // Every change out of a ball's state follows the end of a ball.
        if (change.previous != "states.game.InitDelivery")
            return;
        ++ballsChecked;
        const auto stored = [&fx](std::string_view id) { return fx.f.gameValue(id); };
        if (stored(Id::gameLevel) != model.level || stored(Id::gameBalls) != model.balls
            || stored(Id::gameLives) != model.lives || stored(Id::gameScore) != model.runs) {
            std::ostringstream out;
            out << "ball " << ballsChecked << ": stored " << stored(Id::gameLevel) << "." << stored(Id::gameBalls)
                << " lives " << stored(Id::gameLives) << " score " << stored(Id::gameScore) << ", model " << model.level
                << "." << model.balls << " lives " << model.lives << " score " << model.runs;
            mismatches.push_back(out.str());
        }
    });

    fx.machine.changeState<zorvath::InitGame>();
    zorvath::DeliveryManager* pressedFor = nullptr;
    int pressedAt = -1;
    // Long frames, and short ones while a press is near, so that a frame moves the ball by less
    // than a slot and the press lands in the slot aimed at.
    const auto nextFrame = [&]() -> int {
        if (fx.f.helpScreens->card() != nullptr) {
            fx.dismissCard();
            return LONG_FRAME;
        }
        if (!fx.machine.currentIs<zorvath::InitDelivery>())
            return LONG_FRAME;
        zorvath::DeliveryManager* ball = fx.state<zorvath::InitDelivery>().deliveryManager();
        if (ball == nullptr || !ball->fsm.currentIs<zorvath::BallApproaching>())
            return LONG_FRAME;
        const zorvath::Delivery& delivery = ball->delivery;
        const int ballNumber = model.level * 10 + model.balls;
        if (pressedFor == ball && pressedAt == ballNumber)
            return LONG_FRAME;
        // Two levels of sixes, then edges onto the stumps.
        const int aim = model.level <= 2 ? 5 : 1;
        const double aimedAt = delivery.ballEntersHitWindow + (aim - 0.5) / Strokes::SLOTS_PER_SECOND;
        if (Strokes::timingSlot(delivery.ballTimePassed, delivery.ballEntersHitWindow) < aim)
            return delivery.ballTimePassed + 0.1 < aimedAt ? LONG_FRAME : SHORT_FRAME;
        if (const std::optional<int> shot = shotThatMeets(delivery))
            fx.f.tapShot(*shot);
        pressedFor = ball;
        pressedAt = ballNumber;
        return LONG_FRAME;
    };
    const std::int64_t limit = fx.f.clock.getTimer() + 300000;
    while (fx.stateName() != "states.game.GameStats" && fx.f.clock.getTimer() < limit)
        fx.f.step(nextFrame());
    const bool finished = fx.stateName() == "states.game.GameStats";
    ASSERT_TRUE(finished) << fx.stateName() << " at level " << model.level << "." << model.balls;

    EXPECT_TRUE(mismatches.empty()) << mismatches.front();
    // Twelve balls of the first two levels and one wicket a ball on the third.
    EXPECT_EQ(ballsChecked, 15);
    EXPECT_EQ(model.level, 3);
    EXPECT_EQ(model.balls, 3);
    EXPECT_EQ(model.runs, 12 * 6);
    EXPECT_EQ(fx.f.gameValue(Id::gameInProgress), 0);
    const zorvath::StatsStore& stats = *fx.f.stores->statsStore;
    EXPECT_EQ(stats.retrieve(Id::statsGamesPlayed), 1);
    EXPECT_EQ(stats.retrieve(Id::statsHighScore), model.runs);
    EXPECT_EQ(stats.retrieve(Id::statsPointsScored), model.runs);
    EXPECT_EQ(stats.retrieve(Id::statsWicketsLost), 3);
}

} // namespace

} // namespace zorvath_flow_test
