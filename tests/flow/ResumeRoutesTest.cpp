#include "support/HeadlessGame.h"
#include "support/RecordingAnalytics.h"
#include "support/TempDirectory.h"

#include "data/Id.h"
#include "data/StoreManager.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "engine/events/TickProvider.h"
#include "model/GameState.h"
#include "services/Analytics.h"
#include "states/Pause.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvath {
namespace {

using Values = std::vector<std::pair<std::string_view, int>>;

// Writes a stored game (and lifetime statistics) as an earlier run would have left them.
void seed(const std::filesystem::path& dir, const Values& game, const Values& stats = {})
{
    platform::RecordingAnalytics service;
    Analytics analytics(service);
    StoreManager stores(dir, analytics);
    stores.init();
    for (const auto& [id, value] : game)
        stores.gameStatsStore->store(id, value);
    for (const auto& [id, value] : stats)
        stores.statsStore->store(id, value);
    StoreBase::resetConnection();
}

// Runs a launch until the first state after the splash.
void launchPastSplash(HeadlessGame& app)
{
    ASSERT_TRUE(app.stepUntil([&] { return app.stateName() != "states.game.Splash"; }, 600));
}

TEST(ResumeRoutes, EachStoredGameLeadsWhereItShould)
{
    struct Case {
        const char* name;
        Values game;
        Values stats;
        std::string_view state;
        bool pauseOpen;
    };
    const std::vector<Case> cases = {
        { "no game, first run", {}, {}, "states.game.Welcome", false },
        { "no game, returning player", {}, { { Id::statsGamesPlayed, 2 } }, "states.game.StartGame", false },
        { "game over not wound up", { { Id::gameInProgress, 1 }, { Id::gameLives, 0 }, { Id::gameLevel, 3 } },
            { { Id::statsGamesPlayed, 2 } }, "states.game.GameStats", false },
        { "level 1 with no ball", { { Id::gameInProgress, 1 }, { Id::gameLives, 3 }, { Id::gameLevel, 1 } }, {},
            "states.game.Welcome", false },
        { "mid-level", { { Id::gameInProgress, 1 }, { Id::gameLives, 2 }, { Id::gameLevel, 3 }, { Id::gameBalls, 2 } },
            {}, "states.game.InitDelivery", true },
        { "start of a level", { { Id::gameInProgress, 1 }, { Id::gameLives, 2 }, { Id::gameLevel, 4 } }, {},
            "states.game.ResumeGame", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::TempDirectory dir;
        seed(dir.path(), c.game, c.stats);
        HeadlessGame app(dir.path(), {});
        launchPastSplash(app);
        EXPECT_EQ(app.stateName(), c.state);
        ASSERT_NE(app.zorvath->game().pause(), nullptr);
        EXPECT_EQ(app.zorvath->game().pause()->isOpen(), c.pauseOpen);
        EXPECT_TRUE(app.analytics.errors().empty());
    }
}

TEST(ResumeRoutes, AGameLostButNotWoundUpIsRolledIntoTheStatistics)
{
    platform::TempDirectory dir;
    seed(dir.path(), { { Id::gameInProgress, 1 }, { Id::gameLives, 0 }, { Id::gameLevel, 3 }, { Id::gameScore, 40 } },
        { { Id::statsGamesPlayed, 2 } });
    HeadlessGame app(dir.path(), {});
    launchPastSplash(app);
    const StoreManager& stores = *app.zorvath->storeManager();
    EXPECT_EQ(stores.statsStore->retrieve(Id::statsGamesPlayed), 3);
    EXPECT_EQ(stores.statsStore->retrieve(Id::statsHighScore), 40);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameInProgress), 0);
}

TEST(ResumeRoutes, AResumedGameRestoresTheModelUnderThePauseMenuInSilence)
{
    platform::TempDirectory dir;
    seed(dir.path(),
        { { Id::gameInProgress, 1 }, { Id::gameLives, 2 }, { Id::gameLevel, 4 }, { Id::gameBalls, 3 },
            { Id::gameScore, 1234 } });
    HeadlessGame app(dir.path(), {});
    launchPastSplash(app);
    Game& game = app.zorvath->game();
    const GameState& model = *game.model();
    EXPECT_EQ(model.level, 4);
    EXPECT_EQ(model.balls, 3);
    EXPECT_EQ(model.lives, 2);
    EXPECT_EQ(model.runs, 1234);
    EXPECT_DOUBLE_EQ(game.tickProvider().speedAdjust, 1.04);
    EXPECT_TRUE(game.tickProvider().paused);
    EXPECT_TRUE(game.pause()->isOpen());
    EXPECT_EQ(game.soundManager()->volume(), 0);
    EXPECT_NE(app.zorvath->storeManager()->gameStatsStore->retrieve(Id::gameLevelTypeId), 0);
}

} // namespace
} // namespace zorvath
