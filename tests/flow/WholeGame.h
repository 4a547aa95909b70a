#pragma once

#include "support/HeadlessGame.h"
#include "support/RecordingAnalytics.h"

#include "data/Analytics.h"
#include "data/StoreManager.h"

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvath {

// The scene pre-renders at the screen's scale: a small screen keeps each launch of the whole
// game cheap.
inline HeadlessGame::Options smallScreen()
{
    HeadlessGame::Options options;
    options.width = 320;
    options.height = 180;
    return options;
}

using StoredValues = std::vector<std::pair<std::string_view, int>>;

// Writes a stored game and lifetime statistics into `dir` as an earlier run would have left them.
inline void seedStoredGame(const std::filesystem::path& dir, const StoredValues& game, const StoredValues& stats = {})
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

// Runs a launch until the first state after the splash; false when it never comes.
inline bool launchPastSplash(HeadlessGame& app)
{
    return app.stepUntil([&] { return app.stateName() != "states.game.Splash"; }, 600);
}

} // namespace zorvath
