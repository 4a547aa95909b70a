/*
 * Drives GameState ball by ball and checks three things side by side: its own fields, the values
 * it writes to the stores, and the analytics events it sends. Most tests go through play(), which
 * hands simple score-and-wicket records to processDelivery(). The timer tests send seconds through
 * a signal instead, and others end, reset or reopen a stored game. The model and the store can
 * differ on purpose, so both are read.
 */
#include "data/StorageFixture.h"

#include "data/Id.h"
#include "model/Delivery.h"
#include "model/GameState.h"
#include "platform/Signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using zorvath::GameState;
using zorvath::Id;
using zorvath_storage_test::StorageFixture;

// The score is the bare one, before the run multiplier: a 6 with a multiplier of 6 adds 36 runs.
struct Ball {
    int score;
    bool out { false };
};

// setDelivery() is not called, so the record has no real id or path; only the score and the wicket
// differ from its defaults.
zorvath::Delivery delivery(Ball ball)
{
    zorvath::Delivery record;
    record.shotScore = ball.score;
    record.isOut = ball.out;
    return record;
}

// "name" or "name level=n", in the order sent.
std::vector<std::string> events(const platform::RecordingAnalytics& recorder)
{
    std::vector<std::string> names;
    for (const auto& call : recorder.calls) {
        if (call.kind != "event")
            continue;
        std::string text = call.name;
        for (const auto& [key, value] : call.parameters) {
            // Numbers are cut to whole ones, so 2.0 reads as "time=2" and 0.5 would read as
            // "time=0". Parameters of other types are left out.
            if (const double* number = std::get_if<double>(&value))
                text += " " + key + "=" + std::to_string(static_cast<int>(*number));
        }
        names.push_back(text);
    }
    return names;
}

// Each test begins with a cleared game: level 1, no balls, three lives and no runs, in the model
// and the store.
class GameStateTest : public ::testing::Test {
protected:
    GameStateTest()
        : stores(storage.open())
    {
        game.reset();
    }

    [[nodiscard]] int stored(std::string_view id) const { return stores.gameStatsStore->retrieve(id); }
    void play(const std::vector<Ball>& balls)
    {
        for (const Ball& ball : balls)
            game.processDelivery(delivery(ball));
    }

    // The order matters, since members are built as declared: the stores come from the storage,
    // and the game takes the stores, the tick signal and the analytics.
    StorageFixture storage;
    zorvath::StoreManager& stores;
    platform::Signal<double> fixedTick;
    GameState game { stores, fixedTick, storage.analytics };
};

// One row of the table: an optional set-up, the balls to play and the state expected after the
// last of them. Only the stored values listed are checked, but the events must match in full, so
// an empty list means that none may be sent.
struct BallsCase {
    const char* name;
    std::function<void(GameState&, zorvath::GameStatsStore&)> setUp;
    std::vector<Ball> balls;
    int level;
    int balls_;
    int lives;
    int runs;
    // Holds just while the last ball is the one that completed such a level. Seven sixes from the
    // first ball set it on the sixth and clear it on the seventh, while the stored count stays at
    // 1.
    bool perfectLevel;
    std::vector<std::pair<std::string_view, int>> stored;
    std::vector<std::string> events;
};

const Ball SIX { 6 };
const Ball MISS { 0 };
const Ball OUT { 0, true };

TEST_F(GameStateTest, ProcessDeliveryTableOfBalls)
{
    // Changes the model alone; the store catches up when a ball is processed.
    const auto atLevel = [](int level, int balls) {
        return [=](GameState& game, zorvath::GameStatsStore&) {
            game.level = level;
            game.balls = balls;
        };
    };
    // The order of work within a ball shows in the results. A wicket on the sixth ball of level 4
    // is reported with level 5, so the level moves on before the events go out. In the row that
    // starts at ball 4, two sixes finish level 1 and six more fill level 2, which gives level 3, a
    // streak of 8 and only one perfect level.
    const BallsCase cases[] = {
        { "a wicket on the sixth ball reports the next level", atLevel(4, 5), { OUT }, 5, 0, 2, 0, false,
            { { Id::gameLevel, 5 }, { Id::gameBalls, 0 }, { Id::gameLives, 2 }, { Id::gameWicketsLost, 1 } },
            { "Life lost level=5", "Life 1 lost level=5" } },
        { "the last life ends the game",
            [](GameState& game, zorvath::GameStatsStore&) {
                // The first wicket takes the lives to 0 and sends "Game over"; the second takes
                // them to -1 and does not send it again. The wicket numbers still run 1, 2 with
                // two lives gained, so they do not depend on that count.
                game.lives = 1;
                game.livesGained = 2;
            },
            { OUT, OUT }, 1, 2, -1, 0, false, { { Id::gameWicketsLost, 2 } },
            { "Life lost level=1", "Life 1 lost level=1", "Game over level=1", "Life lost level=1",
                "Life 2 lost level=1" } },
        { "wicket numbers count every wicket of the game",
            [](GameState&, zorvath::GameStatsStore& store) { store.store(Id::gameWicketsLost, 3); }, { OUT }, 1, 1, 2,
            0, false, {}, { "Life lost level=1", "Life 4 lost level=1" } },
        { "an edge that is out still scores", {}, { { 2, true } }, 1, 1, 2, 2, false,
            { { Id::gameScore, 2 }, { Id::gameTwosHit, 1 }, { Id::gameLives, 2 } },
            { "Life lost level=1", "Life 1 lost level=1" } },
        { "each kind of run is counted", {}, { { 4 }, { 3 }, { 2 }, SIX }, 1, 4, 3, 15, false,
            { { Id::gameFoursHit, 1 }, { Id::gameThreesHit, 1 }, { Id::gameTwosHit, 1 }, { Id::gameSixesHit, 1 },
                { Id::gameScore, 15 }, { Id::gameCurrentSixesStreak, 1 } },
            {} },
        { "a golden ball six scores 36",
            [](GameState& game, zorvath::GameStatsStore&) {
                // One six counts once for each kind of ball that applies, here three, but the runs
                // are multiplied once: 6 * 6 = 36.
                game.runMultiplier = 6;
                game.ballType.add(zorvath::BallType::GOLDEN_BALL | zorvath::BallType::GOLF_BALL);
                game.glowBall = true;
            },
            { SIX }, 1, 1, 3, 36, false,
            { { Id::gameScore, 36 }, { Id::gameGoldenBallSixes, 1 }, { Id::gameGolfBallSixes, 1 },
                { Id::gameGlowBallSixes, 1 }, { Id::gameHomeRuns, 0 }, { Id::gameCurrentScoreSSS, 0 } },
            {} },
        { "golden balls in the bonus mode add the bare six to its score",
            [](GameState& game, zorvath::GameStatsStore&) {
                // The runs grow by 36, while the score of the bonus mode grows by 6 and the ball
                // count stays at 0.
                game.runMultiplier = 6;
                game.ballType.add(zorvath::BallType::GOLDEN_BALL);
                game.sixtySecs = true;
            },
            { SIX }, 1, 0, 3, 36, false, { { Id::gameScore, 36 }, { Id::gameCurrentScoreSSS, 6 } }, {} },
        { "a six streak begun in the level before makes a perfect level",
            [](GameState& game, zorvath::GameStatsStore&) { game.balls = 4; },
            { SIX, SIX, SIX, SIX, SIX, SIX, SIX, SIX }, 3, 0, 3, 48, true,
            { { Id::gamePerfectLevels, 1 }, { Id::gameMaxSixesStreak, 8 }, { Id::gameCurrentSixesStreak, 8 } }, {} },
        { "a seventh six on the next level's first ball is no perfect level", atLevel(1, 0),
            { SIX, SIX, SIX, SIX, SIX, SIX, SIX }, 2, 1, 3, 42, false,
            { { Id::gamePerfectLevels, 1 }, { Id::gameMaxSixesStreak, 7 } }, {} },
        { "a broken streak keeps its longest run", {}, { SIX, SIX, MISS, SIX }, 1, 4, 3, 18, false,
            { { Id::gameMaxSixesStreak, 2 }, { Id::gameCurrentSixesStreak, 1 } }, {} },
        { "the bonus mode leaves balls and levels alone",
            [](GameState& game, zorvath::GameStatsStore& store) {
                // Level 5 is set in the model only. The stored level is still 1 afterwards, which
                // shows that the bonus mode does not write it. Six sixes in a row reach a streak
                // of 6 here without making a perfect level.
                game.level = 5;
                game.sixtySecs = true;
                store.store(Id::gameBalls, 0);
            },
            { SIX, SIX, SIX, SIX, SIX, SIX, { 4 } }, 5, 0, 3, 40, false,
            { { Id::gameSixtySecsDeliveries, 7 }, { Id::gamePerfectLevels, 0 }, { Id::gameLevel, 1 },
                { Id::gameCurrentScoreSSS, 40 }, { Id::gameMaxSixesStreak, 6 } },
            {} },
        { "a super sixth ball six with lives lost wins a life",
            [](GameState& game, zorvath::GameStatsStore&) {
                // One life is missing, so the six gives it back: 2 becomes 3. The event carries
                // level 2 because this was the sixth ball of level 1.
                game.superSixthBall = true;
                game.balls = 5;
                game.lives = 2;
            },
            { SIX }, 2, 0, 3, 6, false, { { Id::gameLives, 3 }, { Id::gameLivesGained, 1 } },
            { "Life gained level=2" } },
        { "a super sixth ball six at full lives wins the bonus mode",
            [](GameState& game, zorvath::GameStatsStore&) {
                // The lives are already at 3, so the prize is the bonus mode and no gained life is
                // counted.
                game.superSixthBall = true;
                game.balls = 5;
            },
            { SIX }, 2, 0, 3, 6, false, { { Id::gameIsInSixtySecs, 1 }, { Id::gameLivesGained, 0 } },
            { "Super sixty secs level=2" } },
        { "a six in the bonus mode does not start it again",
            [](GameState& game, zorvath::GameStatsStore&) {
                // With the mode already running, neither six may set the stored flag, and both
                // count as deliveries of the mode.
                game.superSixthBall = true;
                game.sixtySecs = true;
            },
            { SIX, SIX }, 1, 0, 3, 12, false, { { Id::gameIsInSixtySecs, 0 }, { Id::gameSixtySecsDeliveries, 2 } },
            {} },
    };

    for (const BallsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset comes before the set-up, or it would wipe the values that the set-up stores.
        // It must also undo the last row's changes: a multiplier of 6 left behind would turn the
        // next row's sixes into 36 each. The recorded calls are cleared so that only this row's
        // events remain.
        game.reset();
        storage.recorder.calls.clear();
        if (c.setUp)
            c.setUp(game, *stores.gameStatsStore);
        play(c.balls);

        EXPECT_EQ(game.level, c.level);
        EXPECT_EQ(game.balls, c.balls_);
        EXPECT_EQ(game.lives, c.lives);
        EXPECT_EQ(game.runs, c.runs);
        EXPECT_EQ(game.perfectLevel, c.perfectLevel);
        // The expected flag is taken from the row's name, so renaming a row can change what is
        // checked.
        EXPECT_EQ(game.playSixtySecs, std::string(c.name).find("wins the bonus") != std::string::npos);
        for (const auto& [id, value] : c.stored)
            EXPECT_EQ(stored(id), value) << id;
        EXPECT_EQ(events(storage.recorder), c.events);
    }
    EXPECT_TRUE(storage.recorder.errors().empty());
}

TEST_F(GameStateTest, HittingHelpCountsWeakBallsOnTheFirstTwoLevels)
{
    // A two and a miss each add one; a four puts the count back to 0 instead of taking one off.
    play({ { 2 }, MISS });
    EXPECT_EQ(game.showHitTutorialCount, 2);
    play({ { 4 } });
    EXPECT_EQ(game.showHitTutorialCount, 0);

    game.level = 2;
    game.balls = 5;
    play({ { 2 } });
    EXPECT_EQ(game.level, 3);
    EXPECT_EQ(game.showHitTutorialCount, 0) << "the sixth ball of level 2 counts as level 3";
}

TEST_F(GameStateTest, TheSixthBallClearsTheLevelsStoredState)
{
    // Clearing must also work when the model has no level object.
    game.currentLevel = nullptr;
    stores.gameStatsStore->store(Id::gameLevelTypeId, 17);
    stores.gameStatsStore->store(Id::gameLevelModifiers, 5);
    // Five balls leave the stored level type alone; the sixth completes the level and clears it
    // with the modifiers.
    play({ MISS, MISS, MISS, MISS, MISS });
    EXPECT_EQ(stored(Id::gameLevelTypeId), 17);
    play({ MISS });
    EXPECT_EQ(stored(Id::gameLevelTypeId), 0);
    EXPECT_EQ(stored(Id::gameLevelModifiers), 0);
    EXPECT_EQ(stored(Id::gameLevel), 2);
}

TEST_F(GameStateTest, SixtySecondModeRecordsItsBestAndMovesOn)
{
    game.level = 7;
    // The test sets the mode's flag itself after the initialisation; the balls that follow then
    // count towards the mode's score, 6 + 4 = 10.
    game.sixtySecsInit();
    game.sixtySecs = true;
    play({ SIX, { 4 } });
    game.sixtySecsComplete();

    EXPECT_FALSE(game.sixtySecs);
    // Bonus balls do not advance the level, so the step from 7 to 8 comes from completing the
    // mode.
    EXPECT_EQ(game.level, 8);
    EXPECT_EQ(game.balls, 0);
    EXPECT_EQ(stored(Id::gameMaxScoreSSS), 10);
    EXPECT_EQ(stored(Id::gameCurrentScoreSSS), 0);
    EXPECT_EQ(stored(Id::gameIsInSixtySecs), 0);
    EXPECT_EQ(stored(Id::gameLevel), 8);

    game.sixtySecsInit();
    game.sixtySecs = true;
    play({ { 2 } });
    game.sixtySecsComplete();
    EXPECT_EQ(stored(Id::gameMaxScoreSSS), 10) << "only a better score replaces the best";
}

TEST_F(GameStateTest, ResetWithoutClearingKeepsTheStoredGame)
{
    play({ SIX, OUT });
    // Passing false restores the model's starting values only. The store keeps 6 runs and 2 lives,
    // from which a game can be resumed; the plain reset below overwrites those too.
    game.reset(false);

    EXPECT_EQ(game.runs, 0);
    EXPECT_EQ(game.lives, 3);
    EXPECT_EQ(stored(Id::gameScore), 6);
    EXPECT_EQ(stored(Id::gameLives), 2);

    game.reset();
    EXPECT_EQ(stored(Id::gameScore), 0);
    EXPECT_EQ(stored(Id::gameLives), 3);
    EXPECT_EQ(stored(Id::gameLevel), 1);
}

TEST_F(GameStateTest, EndGameRollsUpTheStoredGame)
{
    // The totals start above zero to tell adding from replacing: 10 sixes and 2 more make 12, and
    // 4 games become 5. The high score of 50 must survive a game of 6 + 6 + 4 = 16.
    zorvath::StatsStore& stats = *stores.statsStore;
    stats.store(Id::statsHighScore, 50);
    stats.store(Id::statsSixesHit, 10);
    stats.store(Id::statsGamesPlayed, 4);
    game.startGame();
    play({ SIX, SIX, { 4 }, OUT });
    game.smashTv();
    game.hitInHead();
    // The seconds are put straight into the store, which shows that the duration is taken from
    // there: 95 seconds are reported as 2 minutes.
    stores.gameStatsStore->store(Id::gameSecondsPlayed, 95);

    game.endGame();

    EXPECT_EQ(stored(Id::gameInProgress), 0);
    EXPECT_EQ(stats.retrieve(Id::statsHighScore), 50) << "16 is no record";
    EXPECT_EQ(stats.retrieve(Id::statsHighLevel), 1);
    EXPECT_EQ(stats.retrieve(Id::statsSixesStreak), 2);
    EXPECT_EQ(stats.retrieve(Id::statsSixesOneGame), 2);
    EXPECT_EQ(stats.retrieve(Id::statsGamesPlayed), 5);
    EXPECT_EQ(stats.retrieve(Id::statsPointsScored), 16);
    EXPECT_EQ(stats.retrieve(Id::statsSixesHit), 12);
    EXPECT_EQ(stats.retrieve(Id::statsFoursHit), 1);
    EXPECT_EQ(stats.retrieve(Id::statsWicketsLost), 1);
    EXPECT_EQ(stats.retrieve(Id::statsTvHit), 1);
    EXPECT_EQ(stats.retrieve(Id::statsHitInHead), 1);
    EXPECT_EQ(stats.retrieve(Id::statsSecondsPlayed), 95);
    // A best needs a higher value than the old one. The bonus score stays false because 0 does not
    // beat 0, while level 1 beats the 0 held before.
    const std::map<std::string, bool, std::less<>> bests { { "score", false }, { "maxScoreSSS", false },
        { "level", true }, { "maxSixesStreak", true }, { "sixesHit", true } };
    EXPECT_EQ(game.personalBests, bests);
    EXPECT_EQ(events(storage.recorder).back(), "Game duration time=2");
    EXPECT_EQ(std::get<double>(storage.recorder.calls.back().parameters.at(0).second), 2.0);
    EXPECT_EQ(stored(Id::gameScore), 16) << "kept until the next clearing reset";
}

TEST_F(GameStateTest, EndGameClosesAStoredGameThatWasNeverLoaded)
{
    stores.gameStatsStore->store(Id::gameScore, 300);
    stores.gameStatsStore->store(Id::gameLevel, 9);
    stores.gameStatsStore->store(Id::gameInProgress, 1);
    storage.close();
    zorvath::StoreManager& reopened = storage.open();
    // This model is not given the stored level or score, so the 300 and the 9 checked below can
    // only come from the store.
    GameState fresh(reopened, fixedTick, storage.analytics);

    fresh.endGame();

    EXPECT_EQ(reopened.statsStore->retrieve(Id::statsHighScore), 300);
    EXPECT_EQ(reopened.statsStore->retrieve(Id::statsHighLevel), 9);
    EXPECT_TRUE(fresh.personalBests.at("score"));
    EXPECT_EQ(reopened.gameStatsStore->retrieve(Id::gameInProgress), 0);
}

TEST_F(GameStateTest, GameDurationIsRoundedUpToTheHalfMinute)
{
    // The result is the seconds divided by 30, rounded up, then halved: 61 gives 3 half minutes,
    // so 1.5, while 60 gives exactly 1. Zero stays 0.
    const std::pair<int, double> cases[]
        = { { 0, 0 }, { 1, 0.5 }, { 30, 0.5 }, { 31, 1 }, { 60, 1 }, { 61, 1.5 }, { 90, 1.5 }, { 91, 2 } };
    for (const auto& [seconds, minutes] : cases) {
        storage.recorder.calls.clear();
        stores.gameStatsStore->store(Id::gameSecondsPlayed, seconds);
        game.endGame();
        // The duration is read as a double from the last call, since events() would cut off the
        // half.
        const auto& call = storage.recorder.calls.back();
        EXPECT_EQ(call.name, "Game duration");
        EXPECT_EQ(std::get<double>(call.parameters.at(0).second), minutes) << seconds << " s";
    }
}

TEST_F(GameStateTest, TheTimerWritesOncePerWholeSecond)
{
    game.startGame();
    // The check uses the difference in the count, so earlier writes do not matter.
    const int before = StorageFixture::writes();
    // Quarters add up exactly in binary, so eight ticks make precisely 2.0. Only the fourth and
    // the eighth reach a new whole second, hence two writes.
    for (int i = 0; i < 8; ++i)
        fixedTick.dispatch(0.25);
    EXPECT_EQ(game.gameDuration, 2.0);
    EXPECT_EQ(stored(Id::gameSecondsPlayed), 2);
    EXPECT_EQ(StorageFixture::writes(), before + 2);

    game.pauseTimer();
    fixedTick.dispatch(1.0);
    // Resuming twice must not connect twice: the next second would then be counted double and the
    // store would read 4.
    game.resumeTimer();
    game.resumeTimer();
    fixedTick.dispatch(1.0);
    EXPECT_EQ(stored(Id::gameSecondsPlayed), 3) << "a pause is not counted, and a listener is added once";

    // Cancelling also keeps a later resumeTimer() from starting the count again, so the stored 3
    // stands.
    game.cancelGame();
    game.resumeTimer();
    fixedTick.dispatch(1.0);
    EXPECT_EQ(stored(Id::gameSecondsPlayed), 3);
    EXPECT_EQ(stored(Id::gameInProgress), 0);
}

TEST_F(GameStateTest, AResumedGameContinuesTheTimerFromTheStoredSeconds)
{
    game.startGame();
    fixedTick.dispatch(125.75);
    ASSERT_EQ(stored(Id::gameSecondsPlayed), 125);

    zorvath::StoreManager& reopened = storage.open();
    // A signal of its own keeps the fixture's game, whose timer is still running, from counting
    // these ticks as well.
    platform::Signal<double> tick;
    GameState resumed(reopened, tick, storage.analytics);
    // A clearing reset would set the stored seconds back before the next step could read them.
    resumed.reset(false);
    // The store holds whole seconds, so the 0.75 is lost. The first half second gives 125.5, still
    // stored as 125, and the second reaches 126.
    resumed.gameDuration = reopened.gameStatsStore->retrieve(Id::gameSecondsPlayed);
    resumed.resumeTimer();
    tick.dispatch(0.5);
    EXPECT_EQ(reopened.gameStatsStore->retrieve(Id::gameSecondsPlayed), 125);
    tick.dispatch(0.5);
    EXPECT_EQ(reopened.gameStatsStore->retrieve(Id::gameSecondsPlayed), 126);
}

TEST_F(GameStateTest, ResumeTimerAfterEndGameLeavesItStopped)
{
    game.startGame();
    game.endGame();
    // The ended game is no longer in progress, so resuming has no effect and the 2 seconds sent
    // next are not counted.
    game.resumeTimer();
    fixedTick.dispatch(2.0);
    EXPECT_EQ(stored(Id::gameSecondsPlayed), 0);
}

// A game resumed from values at the ends of an int counts on without wrapping round.
TEST_F(GameStateTest, CountingOnFromTheEndsOfAnIntStopsThere)
{
    constexpr int largest = std::numeric_limits<int>::max();
    game.level = largest;
    game.balls = 5;
    // There is room for 10 more runs, but the six is worth 36, so the sum has to stop at the
    // largest int.
    game.runs = largest - 10;
    game.runMultiplier = 6;
    game.lives = 2;
    game.livesGained = largest;
    game.gameDuration = largest;
    // Starting the game leaves the fields set above as they are, so it can follow them here.
    game.startGame();

    play({ { 6 } });
    game.addExtraLife();
    // The duration is a double and can go past the int range; the value stored from it must still
    // stop at the largest int.
    fixedTick.dispatch(2.0);

    EXPECT_EQ(game.level, largest);
    EXPECT_EQ(game.balls, 0);
    EXPECT_EQ(game.runs, largest);
    EXPECT_EQ(game.livesGained, largest);
    EXPECT_EQ(stored(Id::gameLevel), largest);
    EXPECT_EQ(stored(Id::gameScore), largest);
    EXPECT_EQ(stored(Id::gameSecondsPlayed), largest);
}

} // namespace
