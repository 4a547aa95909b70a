/*
 * Checks what the player sees between the start of a ball and its release. One test steps the
 * clock in 10 ms frames through a normal and a short wind-up until the batsman's clip plays, then
 * compares the wait, the clip's start and the banner with a table row. The other bowls one ball
 * twice, with the pitch marker off and then on. Every ball is cancelled before the next begins,
 * which returns its manager to the pool.
 */
#include "states/delivery/BallFixture.h"

#include "config/Bounces.h"
#include "config/LevelTypeIds.h"
#include "config/ScreenSize.h"
#include "display/AnimatedTiers.h"
#include "display/BatsmanAnimator.h"
#include "engine/display/BitmapAnimation.h"
#include "model/GameState.h"
#include "states/delivery/InitBowl.h"

namespace zorvath_flow_test {
namespace {

using zorvath::LevelTypeIds;

// Where the batsman's stance clip starts when played from a label.
double stanceTimeAt(zorvath::GameDisplay& display, const std::string& label)
{
    engine::BitmapAnimation& stance = display.batsman->selectAnimation("Stance");
    stance.playFromLabel(label);
    const double time = stance.animationTime;
    // The batsman must be back at rest here, because the test below takes his clip starting to
    // play as the end of the wait.
    display.showBatsmanStatic();
    return time;
}

TEST_F(BallTest, TheWindUpWaitsThenTakesItsStanceAndOnlyTheNormalOneStandsUpAtOnceAndHidesTheBanner)
{
    struct Case {
        bool isShort;
        double wait;
        const char* stance;
        bool hidesBanner;
        bool standsUpAtOnce;
    };
    for (const Case c : { Case { false, 0.8, "tap", true, true }, Case { true, 1.2, "lift", false, false } }) {
        SCOPED_TRACE(c.stance);
        game.playLevel(LevelTypeIds::standard_slow);
        const double stanceStart = stanceTimeAt(display(), c.stance);
        display().showTiersTextStatic("FAST BALL", 0xFFFFFF, 0xFF0000);
        // Set before the start, so the check straight after it shows whether the start itself
        // stood him up.
        game.gameState->batsmanDown = true;
        take();
        manager->startNewDelivery(c.isShort);
        const std::int64_t startedAt = game.clock.getTimer();
        EXPECT_EQ(!game.gameState->batsmanDown, c.standsUpAtOnce);

        zorvath::BatsmanAnimator& batsman = *display().batsman;
        // The 3000 ms limit ends the loop even if the stance never plays.
        while (!batsman.playing && game.clock.getTimer() - startedAt < 3000) {
            ASSERT_TRUE(manager->fsm.currentStateName().find("InitBowl") != std::string_view::npos)
                << "released before the stance";
            game.step(10);
        }
        const double waited = static_cast<double>(game.clock.getTimer() - startedAt) / 1000 * game.ticks.speedAdjust;
        EXPECT_GE(waited, c.wait);
        // One 10 ms step may pass before the stance is noticed: at a speedAdjust of 1, a wait of
        // 0.8 can read as 0.81.
        EXPECT_LT(waited, c.wait + 0.011);
        EXPECT_NEAR(batsman.animationTime, stanceStart, 0.011);
        EXPECT_FALSE(game.gameState->batsmanDown);
        EXPECT_EQ(display().tiers->getChildAt(0)->visible(), !c.hidesBanner);
        cancelAll();
    }
}

TEST_F(BallTest, ThePitchMarkerShowsWhereTheBallWillPitchAsItIsBowled)
{
    game.playLevel(LevelTypeIds::standard_slowStraight_Praco);
    const int delivery = game.gameState->currentLevel->deliveries.front();
    // The path point is looked up by ball number, so ball 1131 would use "bounce1131".
    const auto point = zorvath::Bounces::find("bounce" + std::to_string(delivery));
    ASSERT_TRUE(point.has_value());
    engine::BitmapAnimation& marker = *display().praco;

    // What the level's pitch-marker feature sets.
    game.gameState->showPraco = false;
    bowl(delivery);
    EXPECT_EQ(marker.parent(), nullptr);
    cancelAll();

    game.gameState->showPraco = true;
    bowl(delivery);
    ASSERT_EQ(marker.parent(), &display());
    EXPECT_DOUBLE_EQ(marker.x(), point->x * zorvath::ScreenSize::scale + zorvath::ScreenSize::deliveryOffset.x);
    EXPECT_DOUBLE_EQ(marker.y(), point->y * zorvath::ScreenSize::scale + zorvath::ScreenSize::deliveryOffset.y);
    // Beneath the batsman and the ball that the path has just put there.
    EXPECT_LT(display().getChildIndex(marker), display().getChildIndex(*display().batsman));
    EXPECT_TRUE(marker.playing);
    cancelAll();
}

} // namespace
} // namespace zorvath_flow_test
