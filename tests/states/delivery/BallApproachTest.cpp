/*
 * These tests follow a ball from the bowl to the bat and just past it, with a press at a chosen
 * time, a late press or none. The press stops the input at once, but its result is read only when
 * the ball leaves the BallApproaching state. A hit leads elsewhere, while a miss goes on to
 * BallPassedBat. The count of the shot control is checked at several ends, because a second stop
 * for the same ball would take it below 0.
 */
#include "states/delivery/BallFixture.h"

#include "config/LevelTypeIds.h"
#include "data/Id.h"
#include "display/BallAnimator.h"

namespace zorvath_flow_test {
namespace {

using zorvath::LevelTypeIds;

TEST_F(BallTest, ABallNotPlayedAtRunsToItsEndIsCountedAndStopsTheInputOnce)
{
    game.playLevel(LevelTypeIds::standard_slow);
    bowl(1131);

    finish();

    EXPECT_EQ(statesSince(0),
        (std::vector<std::string> { "states.delivery.InitBowl", "states.delivery.BallApproaching",
            "states.delivery.BallPassedBat", "states.delivery.WaitForDeadBall", "states.delivery.BowlComplete",
            "states.NullState" }));
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(manager->delivery.noShot);
    // The shot counts as played even though nothing was pressed; noShot and batSwung are what tell
    // this ball from a real stroke.
    EXPECT_TRUE(manager->delivery.shotPlayed);
    EXPECT_FALSE(manager->delivery.batSwung);
    EXPECT_EQ(game.shotControl.runCount(), 0);
    EXPECT_FALSE(game.shotControl.running());
    EXPECT_EQ(game.gameState->balls, 1);
    EXPECT_EQ(game.gameValue(zorvath::Id::gameBalls), 1);
    EXPECT_EQ(game.soundCount("CrowdBoo"), 1U);
    EXPECT_TRUE(game.errors.empty());
}

// Presses at a slot position, for every pace, read the slot of the nearest whole 28.8th of a
// second (halves up) in the arrays in force; the ball's fate is taken at the bat.
TEST_F(BallTest, APressIsTimedIntoTheSlotOfTheArraysInForce)
{
    struct Case {
        int level;
        int delivery; // its left shot meets the bat
        double at;
        bool easy;
        int slot;
        int runs;
        bool hit;
    };
    // Slot positions round to the nearest whole slot: 4.4 reads slot 4 for 4 runs and 4.6 reads
    // slot 5 for 6. The value -0.45 still rounds to slot 0, while -0.55 gives -1, which scores
    // nothing. Slot 0 is a hit only with the easy arrays.
    const Case cases[] = {
        { LevelTypeIds::standard_slow, 1122, -0.55, false, -1, 0, false },
        { LevelTypeIds::standard_slow, 1122, -0.45, true, 0, 0, true }, // half a slot early: the first entry, an edge
        { LevelTypeIds::standard_slow, 1122, -0.45, false, 0, 0, false },
        { LevelTypeIds::standard_slow, 1122, 4.4, false, 4, 4, true },
        { LevelTypeIds::standard_slow, 1122, 4.6, false, 5, 6, true },
        { LevelTypeIds::standard_slow, 1122, 10.4, true, 10, 0, true },
        { LevelTypeIds::standard_slow, 1122, 10.6, true, 11, 0, false }, // slot 11 reads no array
        { LevelTypeIds::standard_medium, 2222, -0.45, true, 0, 0, true },
        { LevelTypeIds::standard_medium, 2222, 3, false, 3, 3, true },
        { LevelTypeIds::standard_medium, 2222, 10.6, true, 11, 0, false },
        { LevelTypeIds::standard_fast, 3222, 5, false, 5, 6, true },
        { LevelTypeIds::standard_fast, 3222, 8, true, 8, 3, true },
        { LevelTypeIds::standard_fast, 3222, 12.4, true, 12, 0, false }, // fast balls reach slot 13
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.delivery) + " at " + std::to_string(c.at);
        game.playLevel(c.level);
        game.gameState->noStumps = true;
        // The arrays are replaced after playLevel, which has to bring back the ordinary ones: the
        // third case follows an easy one and must miss at the same slot.
        if (c.easy) {
            game.gameState->hitResultArray = &Strokes::EASY_HIT_RESULT_ARRAY;
            game.gameState->hitScoreArray = &Strokes::EASY_HIT_SCORE_ARRAY;
        }
        bowl(c.delivery);
        pressAt(c.at);
        // The input ends with the press itself, before the ball has reached the bat.
        EXPECT_FALSE(game.shotControl.running()) << what;
        game.runUntil([this] { return !manager->fsm.currentIs<zorvath::BallApproaching>(); });

        const zorvath::Delivery& ball = manager->delivery;
        EXPECT_EQ(ball.shotFrame, c.slot) << what;
        EXPECT_EQ(ball.shotScore, c.runs) << what;
        EXPECT_EQ(ball.shotResult != "Miss", c.hit) << what << " " << ball.shotResult;
        EXPECT_EQ(manager->fsm.currentIs<zorvath::BallPassedBat>(), !c.hit) << what;
        cancelAll();
    }
    EXPECT_TRUE(game.errors.empty());
}

// The stroke row's entry for the direction pressed, or for no press, says what the ball meets.
TEST_F(BallTest, TheDirectionOrNoPressDecidesBatBodyOrMiss)
{
    struct Case {
        int delivery;
        std::optional<int> shot; // pressed at perfect timing; none: not pressed at all
        std::string_view result;
        bool wrongShot;
        bool swish;
    };
    // With perfect timing the direction alone decides. The swish belongs only to a timed press
    // that misses everything: a body blow has its own sound, and without a press the bat does not
    // swing.
    const Case cases[] = {
        { 1122, Strokes::SHOT_LEFT, "", false, false }, // a hit: some six path, timed without the swish
        { 1222, Strokes::SHOT_RIGHT, "BlowBody", true, false }, // in time at the body: timed, no swish
        { 1131, Strokes::SHOT_LEFT, "Miss", true, true }, // in time past the ball: the swish
        { 1122, std::nullopt, "BlowBody", true, false },
        { 1131, std::nullopt, "Miss", true, false },
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.delivery) + (c.shot ? " pressed" : " left");
        game.playLevel(LevelTypeIds::standard_slow);
        game.gameState->noStumps = true;
        bowl(c.delivery);
        game.clearRecordings();
        if (c.shot)
            pressAt(5, *c.shot);
        game.runUntil([this] { return !manager->fsm.currentIs<zorvath::BallApproaching>(); });
        // Leaves time for the sounds that follow the ball's meeting with bat or body before they
        // are counted.
        game.run(0.5);

        const zorvath::Delivery& ball = manager->delivery;
        // An empty result means that the path is drawn at random, so the score of 6 is checked in
        // place of a path name.
        if (c.result.empty())
            EXPECT_EQ(ball.shotScore, 6) << what;
        else
            EXPECT_EQ(ball.shotResult, c.result) << what;
        EXPECT_EQ(ball.wrongShot, c.wrongShot) << what;
        EXPECT_EQ(ball.noShot, !c.shot) << what;
        EXPECT_EQ(ball.batSwung, c.shot.has_value()) << what;
        EXPECT_EQ(game.soundCount("HitMiss"), c.swish ? 1U : 0U) << what;
        EXPECT_EQ(game.soundCount("BodyBlow"), c.result == "BlowBody" ? 1U : 0U) << what;
        cancelAll();
        EXPECT_EQ(game.shotControl.runCount(), 0) << what;
    }
    EXPECT_TRUE(game.errors.empty());
}

TEST_F(BallTest, ALatePressOnlySwingsTheBatAndStopsTheInputOnce)
{
    game.playLevel(LevelTypeIds::standard_slow);
    game.gameState->noStumps = true;
    bowl(1131);
    // The presses come only after the ball has passed the bat, so they can no longer change its
    // result.
    ASSERT_TRUE(runUntilIn<zorvath::BallPassedBat>());
    game.clearRecordings();

    game.tapShot(Strokes::SHOT_RIGHT);
    // The first tap swings the bat and stops the input. This one must do nothing, so there is one
    // swish and the count ends at 0 and not at -1.
    game.tapShot(Strokes::SHOT_RIGHT);
    finish();

    const zorvath::Delivery& ball = manager->delivery;
    // A late press gets a frame beyond the slots that the timed presses reach, so it cannot be
    // taken for a timed stroke.
    EXPECT_EQ(ball.shotFrame, 20);
    EXPECT_TRUE(ball.batSwung);
    EXPECT_EQ(ball.shotResult, "Miss");
    EXPECT_EQ(ball.shotScore, 0);
    EXPECT_EQ(game.soundCount("HitMiss"), 1U);
    EXPECT_EQ(game.shotControl.runCount(), 0);
    EXPECT_EQ(game.soundCount("CrowdBoo"), 0U) << "a swing is not booed";
}

// An invisible ball is never drawn on its delivery path or a body blow; a hit ball is.
TEST_F(BallTest, AnInvisibleBallShowsOnlyWhenHit)
{
    game.playLevel(LevelTypeIds::special_medium_Invisiballs_Praco);
    game.gameState->ballType.add(zorvath::BallType::INVISI_BALL);
    game.gameState->noStumps = true;
    for (const bool hit : { false, true }) {
        bowl(2222);
        bool ballSeen = false;
        bool shadowSeen = false;
        // Serves as the stop condition and samples the sprites each time it is asked. It returns
        // before looking once the approach is over, so a ball shown after the hit is not counted
        // as seen on the way in.
        const auto look = [&] {
            if (!manager->fsm.currentIs<zorvath::BallApproaching>())
                return true;
            ballSeen = ballSeen || manager->ballAnimator.ballSprite().visible();
            shadowSeen = shadowSeen || manager->ballAnimator.shadowSprite().visible();
            return false;
        };
        if (hit)
            pressAt(5);
        game.runUntil(look);
        EXPECT_FALSE(ballSeen) << hit;
        // The shadow shows in both passes, so an unseen ball cannot be put down to nothing having
        // been drawn.
        EXPECT_TRUE(shadowSeen) << hit;
        game.run(0.2);
        // Shortly after the bat the ball is visible on the pass with the hit and still hidden on
        // the one without a press.
        EXPECT_EQ(manager->ballAnimator.ballSprite().visible(), hit) << manager->delivery.shotResult;
        cancelAll();
    }
}

} // namespace
} // namespace zorvath_flow_test
