/*
 * Balls are bowled through the delivery states, and the tests look at what happens between the
 * ball being dead and the delivery ending: the delay, the banner, the change of batsman, the
 * sounds and the score flash. A case is set up by start, which prepares the level, and then by
 * play, which bowls and may press. Some tests let the delivery finish, while others stop at
 * BowlComplete to look and then cancel. One fixture serves all the cases of a test, so each case
 * has to set or undo what the one before changed.
 */
#include "states/delivery/BallFixture.h"

#include "config/LevelTypeIds.h"
#include "data/Id.h"
#include "display/AnimatedTiers.h"
#include "display/BatsmanAnimator.h"
#include "engine/display/ClipAnimation.h"
#include "engine/display/ClipRenderedAhead.h"
#include "features/ShowPraco.h"
#include "services/HelpScreens.h"

#include <memory>

namespace zorvath_flow_test {
namespace {

using zorvath::LevelTypeIds;

// One ball as a case: where in the game it is bowled, and how it is played.
struct Play {
    // The number of the level in the game, which is separate from levelType, the kind of level
    // being played.
    int level { 1 };
    int balls { 0 }; // balls of the level already bowled
    int delivery { 1131 };
    // Left empty, no button is pressed and the ball runs its course.
    std::optional<double> slot {}; // the left or right press, at this slot position
    int shot { Strokes::SHOT_LEFT };
    bool noStumps { false };
    int lives { 3 };
    int sixesInARow { 0 };
    int levelType { LevelTypeIds::standard_slow };
};

class AfterBall : public BallTest {
protected:
    void start(const Play& p)
    {
        game.playLevel(p.levelType, p.level);
        // Written after playLevel, so the values of the case stand over those the level start
        // leaves.
        game.gameState->balls = p.balls;
        game.gameState->lives = p.lives;
        game.gameState->noStumps = p.noStumps;
        game.stores->gameStatsStore->store(zorvath::Id::gameCurrentSixesStreak, p.sixesInARow);
        // With the flag set the life lost card does not come up after a wicket, where it would
        // hold the delay until a shot was pressed.
        game.stores->helpStore->setShown(zorvath::Id::helpLifeLost);
    }
    void play(const Play& p)
    {
        bowl(p.delivery);
        // Cleared once the ball is bowled, so the recordings cover only what follows for this
        // ball.
        game.clearRecordings();
        if (p.slot)
            pressAt(*p.slot, p.shot);
    }
    [[nodiscard]] std::vector<std::string> banner() { return game.visibleTexts(*display().tiers); }
};

// The delay counts from the level the ball led to: the sixth ball of a level already waits as
// the next level does.
TEST_F(AfterBall, TheDelayAfterTheBallFollowsTheLevelItLedTo)
{
    struct Case {
        const char* what;
        Play play;
        double delay;
    };
    // The ordinary delays fit 2.5 - 0.1 × level with a floor of 0.1: level 1 gives 2.4, level 23
    // gives 0.2, and levels 24 and 40 both give 0.1. The last wicket and the perfect level have
    // fixed delays; the wicket is bowled at level 30, where the ordinary delay would be 0.1.
    const Case cases[] = {
        { "level 1", { .level = 1 }, 2.4 },
        { "the sixth ball of level 1", { .level = 1, .balls = 5 }, 2.3 },
        { "level 23", { .level = 23 }, 0.2 },
        { "level 24", { .level = 24 }, 0.1 },
        { "level 40", { .level = 40 }, 0.1 },
        { "a wicket with no life left", { .level = 30, .delivery = 1121, .lives = 1 }, 2.5 },
        { "a six completing a perfect level", { .level = 1, .balls = 5, .delivery = 1122, .slot = 5, .sixesInARow = 5 },
            3 },
    };
    for (const Case& c : cases) {
        start(c.play);
        play(c.play);
        finish();
        // Ended on the first frame that takes the delay to 0 or below.
        const double waited = scaledSecondsBetween("states.delivery.BowlComplete", "states.NullState");
        EXPECT_GE(waited, c.delay - 1e-9) << c.what;
        // The delay runs down frame by frame, so it may overshoot by less than one frame, measured
        // in the same scaled time. The small allowance on the lower bound absorbs rounding.
        EXPECT_LT(waited, c.delay + game.options().frameMilliseconds / 1000.0 * game.ticks.speedAdjust) << c.what;
    }
    EXPECT_TRUE(game.errors.empty());
}

// The first row that fits gives the banner; coaching texts come only on the early levels, by
// the level the ball led to, or while the pitch marker is a temporary feature.
TEST_F(AfterBall, TheBannerSaysWhatTheBallDid)
{
    // Registered once for the whole table, so that the row with the marker can apply it as a
    // temporary feature.
    game.featureManager.addFeatures(std::make_unique<zorvath::ShowPraco>(*game.gameState));
    struct Case {
        const char* what;
        Play play;
        std::string_view banner; // empty: none
        bool marker { false };
        bool superSixth { false };
    };
    // The window for the timing texts narrows from level 1 to level 2: slot 2 passes without a
    // word at level 1 but is too early at level 2. With five balls already bowled the ball leads
    // to the next level, so slot 2 is too early on the last ball of level 1 and silent on the last
    // ball of level 2.
    const Case cases[] = {
        { "a wicket", { .delivery = 1121, .lives = 1 }, "OUT!" },
        { "a six", { .level = 3, .delivery = 1122, .slot = 5 }, "GREAT SHOT!" },
        { "a six on the baseball list",
            { .level = 3, .delivery = 3022, .slot = 5, .levelType = LevelTypeIds::special_fast_Baseballs },
            "HOME RUN!" },
        { "a six completing a perfect level", { .level = 3, .balls = 5, .delivery = 1122, .slot = 5, .sixesInARow = 5 },
            "PERFECT LEVEL" },
        { "a six on the super sixth ball with a life lost",
            { .level = 3, .balls = 5, .delivery = 1122, .slot = 5, .lives = 2 }, "EXTRA LIFE", false, true },
        { "a six on the super sixth ball with every life", { .level = 3, .balls = 5, .delivery = 1122, .slot = 5 },
            "SUPER 60s", false, true },
        { "level 1, slot 1", { .delivery = 1122, .slot = 1, .noStumps = true }, "HIT TOO EARLY" },
        { "level 1, slot 2", { .delivery = 1122, .slot = 2, .noStumps = true }, "" },
        { "level 1, slot 9", { .delivery = 1122, .slot = 9, .noStumps = true }, "HIT TOO LATE" },
        { "level 1, in time the wrong way", { .delivery = 1131, .slot = 5, .noStumps = true }, "WRONG SHOT" },
        { "level 2, slot 2", { .level = 2, .delivery = 1122, .slot = 2 }, "HIT TOO EARLY" },
        { "level 2, slot 8", { .level = 2, .delivery = 1122, .slot = 8 }, "HIT TOO LATE" },
        { "level 2, slot 7", { .level = 2, .delivery = 1122, .slot = 7 }, "" },
        { "the sixth ball of level 1 is judged as level 2", { .balls = 5, .delivery = 1122, .slot = 2 },
            "HIT TOO EARLY" },
        { "the sixth ball of level 2 as level 3", { .level = 2, .balls = 5, .delivery = 1122, .slot = 2 }, "" },
        { "level 3, slot 2", { .level = 3, .delivery = 1122, .slot = 2 }, "" },
        { "level 3 with the pitch marker held", { .level = 3, .delivery = 1122, .slot = 2 }, "HIT TOO EARLY", true },
        { "no press", { .level = 1, .delivery = 1131, .noStumps = true }, "" },
    };
    for (const Case& c : cases) {
        start(c.play);
        game.gameState->superSixthBall = c.superSixth;
        if (c.marker)
            game.featureManager.applyTempFeature(zorvath::FeatureId::ShowPraco);
        play(c.play);
        untilBowlComplete();
        // The whole list of visible texts is compared, so a second banner showing at the same time
        // fails too.
        EXPECT_EQ(banner(), c.banner.empty() ? std::vector<std::string> {} : std::vector { std::string(c.banner) })
            << c.what;
        cancelAll();
        // Every banner but the bonus mode's announcement goes with the ball.
        EXPECT_EQ(banner().empty(), c.banner != "SUPER 60s") << c.what;
        // The bonus announcement outlives the ball, so it is hidden here or it would be read as
        // the banner of the next case.
        display().hideTiers();
        game.featureManager.removeFeatures({});
    }
    EXPECT_TRUE(game.errors.empty());
}

// The level is set up by playLevel and not by start, because start marks the life lost card as
// already seen.
TEST_F(AfterBall, ALostWicketSwapsThePlayerAndTheLifeLostCardHoldsTheDelay)
{
    game.playLevel(LevelTypeIds::standard_slow);
    bowl(1121);
    untilBowlComplete();
    ASSERT_TRUE(game.runUntil([this] { return game.helpScreens->card() != nullptr; }, 10));
    const auto* bowlComplete = dynamic_cast<const zorvath::BowlComplete*>(manager->fsm.currentState());
    ASSERT_NE(bowlComplete, nullptr);
    EXPECT_TRUE(bowlComplete->pausedForHelp());
    EXPECT_EQ(game.gameState->lives, 2);

    // Ten seconds is well beyond the longest delay in the table above, which is 3, so only the
    // card can be holding the state.
    game.run(10);
    EXPECT_TRUE(manager->fsm.currentIs<zorvath::BowlComplete>()) << "the delay stands still under the card";
    EXPECT_FALSE(shows(*display().addPlayer1));

    game.tapShot(Strokes::SHOT_RIGHT);
    EXPECT_EQ(game.helpScreens->card(), nullptr);
    ASSERT_TRUE(game.runUntil([this] { return shows(*display().addPlayer1); }, 1));
    finish();

    EXPECT_EQ(completes, 1);
    // The ball and the card each start and stop the control, and at the end these calls must
    // balance out.
    EXPECT_EQ(game.shotControl.runCount(), 0);
    EXPECT_FALSE(shows(*display().addPlayer2));
    EXPECT_TRUE(display().batsman->visible());
    EXPECT_TRUE(game.stores->helpStore->retrieve(zorvath::Id::helpLifeLost));
    EXPECT_TRUE(game.errors.empty());
}

TEST_F(AfterBall, ARestartUnderTheLifeLostCardLeavesNothingListening)
{
    game.playLevel(LevelTypeIds::standard_slow);
    bowl(1121);
    ASSERT_TRUE(game.runUntil([this] { return game.helpScreens->card() != nullptr; }, 15));

    // The ball is cancelled while the card is still up, then the card is taken down, and
    // initialise brings the shot control's count back to 0.
    cancelAll();
    game.helpScreens->cleanUp();
    game.shotControl.initialise();
    // A listener left behind by the cancelled ball would take the next card's dismissal for its
    // own and send in a new batsman.
    EXPECT_EQ(game.helpScreens->complete.numListeners(), 0U);

    game.helpScreens->showHelpScreen("HelpPraco");
    game.tapShot(Strokes::SHOT_LEFT);
    game.run(3);
    EXPECT_FALSE(shows(*display().addPlayer1)) << "a later card starts no arrival";
    EXPECT_TRUE(manager->fsm.currentIs<zorvath::NullState>());
    EXPECT_EQ(completes, 0);
}

// "OffdriveSix2" smashes the right TV 0.268 s of path time after the ball is dead: seen while
// the delay lasts, not once the delivery has ended; the bonus mode plays a path that smashes none.
TEST_F(AfterBall, ATvIsSmashedOnlyWhileTheDeliveryLasts)
{
    struct Case {
        int level;
        bool sixtySecs;
        std::string_view path;
        int smashed;
    };
    // The smash at 0.268 s falls inside the delay of 2.4 at level 1 but after the delay of 0.1 at
    // level 24, where the delivery has already ended. The third case has the long delay, but its
    // path smashes nothing.
    for (const Case c : { Case { 1, false, "OffdriveSix2", 1 }, Case { 24, false, "OffdriveSix2", 0 },
             Case { 1, true, "OffdriveSix0", 0 } }) {
        start({ .level = c.level });
        game.gameState->sixtySecs = c.sixtySecs;
        bowl(1131);
        // Queued after bowl, so nothing drawn while bowling can use them up, and in the order the
        // press needs them: first the stroke, then the path. Index 2 of 3 picks the path whose
        // name ends in 2.
        game.random.push(0); // the one offdrive
        game.random.pushIndex(2, 3); // its third six path
        game.recorder.calls.clear();
        pressAt(5, Strokes::SHOT_RIGHT);
        untilBowlComplete();
        game.run(0.5);
        cancelAll();
        EXPECT_EQ(manager->delivery.shotResult, c.path) << c.level;
        const auto events = game.analyticsEvents();
        EXPECT_EQ(std::count(events.begin(), events.end(), "TV smashed"), c.smashed) << c.level;
        // After the first case has counted one, the next must read 0, so this value has to start
        // afresh with each level set up by start.
        EXPECT_EQ(game.gameValue(zorvath::Id::gameTvHit), c.smashed) << c.level;
    }
}

TEST_F(AfterBall, BallparkSoundsFollowTheFirstFourBallsOfABaseballLevel)
{
    start({ .level = 1, .levelType = LevelTypeIds::special_fast_Baseballs });
    game.gameState->ballType.add(zorvath::BallType::BASEBALL);
    std::vector<int> heard;
    for (int ball = 1; ball <= 6; ++ball) {
        bowl(3032);
        // Cleared for each ball, so every entry in the list is the count for that ball alone.
        game.clearRecordings();
        finish();
        const auto sounds = game.soundsPlayed();
        heard.push_back(static_cast<int>(std::count_if(
            sounds.begin(), sounds.end(), [](const std::string& type) { return type.starts_with("Baseball"); })));
    }
    EXPECT_EQ(heard, (std::vector<int> { 1, 1, 1, 1, 0, 0 }));
}

TEST_F(AfterBall, TheNewBestFlashShowsOnceAGameAndNeverWithoutABest)
{
    for (const int best : { 0, 10 }) {
        game.stores->statsStore->store(zorvath::Id::statsHighScore, best);
        start({ .level = 3 });
        std::vector<bool> flashed;
        // Three sixes take the score to 6, 12 and 18. With a best of 10 the second ball passes it,
        // so only that ball flashes; the third is above it too but must not flash again.
        for (int ball = 0; ball < 3; ++ball) {
            bowl(1122);
            pressAt(5);
            untilBowlComplete();
            // Read before the ball is cancelled, while the flash can still be playing.
            flashed.push_back(display().hudLeftScoreHigh->playing);
            cancelAll();
        }
        // Also 18 on the second pass, so the runs of the first game must not carry over.
        EXPECT_EQ(game.gameState->runs, 18);
        const std::vector<bool> expected
            = best == 0 ? std::vector { false, false, false } : std::vector { false, true, false };
        EXPECT_EQ(flashed, expected) << best;
    }
}

} // namespace
} // namespace zorvath_flow_test
