/*
 * Checks which state a launch reaches for a given stored game, and what is restored there. Each
 * case seeds a database in its own temporary directory, builds a headless game on it, passes the
 * splash and then inspects the state, model, display and stores. A table of routes covers the
 * choice of state, while the separate tests look closer at a lost game, an ordinary resume, the
 * bonus mode and stored values out of range. Seeding has to come before the launch, because that
 * is when the stored values are read.
 */
#include "flow/WholeGame.h"
#include "support/RecordingAnalytics.h"
#include "support/TempDirectory.h"

#include "art/scene/hud/HudLeftScore.h"
#include "art/scene/hud/HudRightTime.h"
#include "config/LevelTypeIds.h"
#include "data/Analytics.h"
#include "data/Id.h"
#include "data/StoreManager.h"
#include "display/GameDisplay.h"
#include "display/Stadium.h"
#include "engine/audio/SoundManager.h"
#include "engine/events/TickProvider.h"
#include "model/GameState.h"
#include "platform/SqlDatabase.h"
#include "states/Pause.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvath {
namespace {

using Values = StoredValues;

// A stored bonus level in which only the number of balls played varies, so the routes that use it
// differ in nothing else.
Values bonus(int ballsPlayed)
{
    return { { Id::gameInProgress, 1 }, { Id::gameLives, 2 }, { Id::gameLevel, 5 },
        { Id::gameLevelTypeId, LevelTypeIds::special_fast_SuperSixtySecs }, { Id::gameIsInSixtySecs, 1 },
        { Id::gameSixtySecsDeliveries, ballsPlayed } };
}

struct Route {
    // Becomes part of the test's name, so it has to be unique in the table and made of letters and
    // digits.
    const char* name;
    // Values left out are not seeded; an empty list stands for no stored game at all.
    Values game;
    Values stats;
    std::string_view state;
    bool pauseOpen;
};

// The rows sit on either side of each decision. A level with balls bowled goes straight to the
// delivery, one without goes through ResumeGame, and level 1 without a ball counts as not begun
// and shows Welcome. In the bonus mode 0 and 30 balls lead to ResumeGame, while 10 and 29 continue
// the mode itself.
const Route ROUTES[] = {
    { "NoGameFirstRun", {}, {}, "states.game.Welcome", false },
    { "NoGameReturningPlayer", {}, { { Id::statsGamesPlayed, 2 } }, "states.game.StartGame", false },
    { "GameOverNotWoundUp", { { Id::gameInProgress, 1 }, { Id::gameLives, 0 }, { Id::gameLevel, 3 } },
        { { Id::statsGamesPlayed, 2 } }, "states.game.GameStats", false },
    { "LevelOneWithNoBall", { { Id::gameInProgress, 1 }, { Id::gameLives, 3 }, { Id::gameLevel, 1 } }, {},
        "states.game.Welcome", false },
    { "MidLevel", { { Id::gameInProgress, 1 }, { Id::gameLives, 2 }, { Id::gameLevel, 3 }, { Id::gameBalls, 2 } }, {},
        "states.game.InitDelivery", true },
    { "StartOfALevel", { { Id::gameInProgress, 1 }, { Id::gameLives, 2 }, { Id::gameLevel, 4 } }, {},
        "states.game.ResumeGame", true },
    { "BonusModeBeforeItsFirstBall", bonus(0), {}, "states.game.ResumeGame", true },
    { "BonusModeWithTenBallsPlayed", bonus(10), {}, "states.game.PlaySixtySecs", true },
    { "BonusModeWith29BallsPlayed", bonus(29), {}, "states.game.PlaySixtySecs", true },
    // All thirty played: the level resumes as a normal one, through its card.
    { "BonusModeWithAllThirtyPlayed", bonus(30), {}, "states.game.ResumeGame", true },
};

class ResumeRoute : public testing::TestWithParam<Route> { };

TEST_P(ResumeRoute, TheStoredGameLeadsWhereItShould)
{
    const Route& route = GetParam();
    platform::TempDirectory dir;
    seedStoredGame(dir.path(), route.game, route.stats);
    HeadlessGame app(dir.path(), smallScreen());
    ASSERT_TRUE(launchPastSplash(app));
    EXPECT_EQ(app.stateName(), route.state);
    ASSERT_NE(app.zorvath->game().pause(), nullptr);
    EXPECT_EQ(app.zorvath->game().pause()->isOpen(), route.pauseOpen);
    // A valid stored game must be resumed without any report; only mended values produce one.
    EXPECT_TRUE(app.analytics.errors().empty());
}

// Names each case after its row, so a failure reads as MidLevel rather than as an index.
INSTANTIATE_TEST_SUITE_P(AfterTheSplash, ResumeRoute, testing::ValuesIn(ROUTES),
    [](const testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

// Two games played become three, and with no high score seeded the lost game's 40 becomes the
// record. The game is then no longer marked as in progress.
TEST(ResumeRoutes, AGameLostButNotWoundUpIsRolledIntoTheStatistics)
{
    platform::TempDirectory dir;
    seedStoredGame(dir.path(),
        { { Id::gameInProgress, 1 }, { Id::gameLives, 0 }, { Id::gameLevel, 3 }, { Id::gameScore, 40 } },
        { { Id::statsGamesPlayed, 2 } });
    HeadlessGame app(dir.path(), smallScreen());
    ASSERT_TRUE(launchPastSplash(app));
    const StoreManager& stores = *app.zorvath->storeManager();
    EXPECT_EQ(stores.statsStore->retrieve(Id::statsGamesPlayed), 3);
    EXPECT_EQ(stores.statsStore->retrieve(Id::statsHighScore), 40);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameInProgress), 0);
}

TEST(ResumeRoutes, AResumedGameRestoresTheModelUnderThePauseMenuInSilence)
{
    platform::TempDirectory dir;
    seedStoredGame(dir.path(),
        { { Id::gameInProgress, 1 }, { Id::gameLives, 2 }, { Id::gameLevel, 4 }, { Id::gameBalls, 3 },
            { Id::gameScore, 1234 } });
    HeadlessGame app(dir.path(), smallScreen());
    ASSERT_TRUE(launchPastSplash(app));
    Game& game = app.zorvath->game();
    const GameState& model = *game.model();
    EXPECT_EQ(model.level, 4);
    EXPECT_EQ(model.balls, 3);
    EXPECT_EQ(model.lives, 2);
    // The stored score comes back as the model's runs.
    EXPECT_EQ(model.runs, 1234);
    EXPECT_DOUBLE_EQ(game.tickProvider().speedAdjust, 1.04);
    EXPECT_TRUE(game.tickProvider().paused);
    EXPECT_TRUE(game.pause()->isOpen());
    EXPECT_EQ(game.soundManager()->volume(), 0);
    // No level type was seeded, so a value other than 0 shows that resuming chose one and stored
    // it.
    EXPECT_NE(app.zorvath->storeManager()->gameStatsStore->retrieve(Id::gameLevelTypeId), 0);
    GameDisplay& display = *game.display();
    EXPECT_EQ(display.hudLeftScore->score().text(), "1,234");
    // Level and balls bowled joined by a point: level 4 with three balls gives "4.3".
    EXPECT_EQ(display.hudLeftScore->level().text(), "4.3");
    EXPECT_EQ(display.stadium->state(), "spotlights");
}

TEST(ResumeRoutes, TheBonusModeResumesWithTheTimeLeftForTheBallsNotYetPlayed)
{
    platform::TempDirectory dir;
    seedStoredGame(dir.path(), bonus(10));
    HeadlessGame app(dir.path(), smallScreen());
    ASSERT_TRUE(launchPastSplash(app));
    GameDisplay& display = *app.zorvath->game().display();
    EXPECT_TRUE(app.zorvath->game().model()->sixtySecs);
    EXPECT_EQ(display.stadium->state(), "bright");
    // Ten of the thirty balls are played, and the twenty left are given two seconds each: 20 * 2 =
    // 40.
    EXPECT_EQ(display.hudRightTime->time().text(), "40");
    EXPECT_TRUE(display.hudRightTime->visible());
    EXPECT_FALSE(app.zorvath->game().pauseButton()->visible());
}

// A stored game changed by hand resumes as the nearest valid game, with one report for each
// value mended.
TEST(ResumeRoutes, StoredValuesOutOfRangeResumeAsTheNearestValidGame)
{
    // Each case starts from the same valid game of level 3, two balls and two lives, and spoils
    // one value with SQL. A level of 0 in the table means that the model is not compared, as for
    // the game that is over. An unreadable level falls back to 1, and the two balls are kept.
    const struct {
        const char* name;
        const char* change; // SQL run on the seeded file
        std::string_view state;
        int level;
        int balls;
    } cases[] = {
        // Seven balls would never end the level: the next ball is the level's last.
        { "seven balls", "UPDATE currentGame SET value=7 WHERE id='balls'", "states.game.InitDelivery", 3, 5 },
        // Fewer than no lives would never end the game: the game is over.
        { "lives below zero", "UPDATE currentGame SET value=-1 WHERE id='lives'", "states.game.GameStats", 0, 0 },
        { "a level in words", "UPDATE currentGame SET value='three' WHERE id='level'", "states.game.InitDelivery", 1,
            2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each pass, so one case's damage and the game's own writes do not
        // reach the next.
        platform::TempDirectory dir;
        seedStoredGame(dir.path(),
            { { Id::gameInProgress, 1 }, { Id::gameLives, 2 }, { Id::gameLevel, 3 }, { Id::gameBalls, 2 } });
        // The database object is a temporary that is gone at the end of this statement, before the
        // game opens the same file.
        platform::SqlDatabase(dir.file("zorvath.db"), platform::SqlOpenMode::Update).execute(c.change);
        HeadlessGame app(dir.path(), smallScreen());
        ASSERT_TRUE(launchPastSplash(app));
        EXPECT_EQ(app.stateName(), c.state);
        // Exactly one report: the spoiled value is noticed, and the values left intact raise
        // nothing.
        EXPECT_EQ(app.analytics.errors().size(), 1U);
        if (c.level > 0) {
            EXPECT_EQ(app.zorvath->game().model()->level, c.level);
            EXPECT_EQ(app.zorvath->game().model()->balls, c.balls);
        }
    }
}

} // namespace
} // namespace zorvath
