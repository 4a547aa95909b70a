#pragma once

#include "data/Id.h"
#include "flow/WholeGame.h"
#include "support/TempDirectory.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <vector>

namespace zorvath_bench {

// A player who has played before, stored under `dir`/data: the front screen follows the splash.
inline void seedReturningPlayer(const platform::TempDirectory& dir)
{
    std::filesystem::create_directories(dir.path() / "data");
    zorvath::seedStoredGame(dir.path() / "data", {}, { { zorvath::Id::statsGamesPlayed, 1 } });
}

// The value `fraction` of the way up the sorted values; 0 for none.
inline double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

} // namespace zorvath_bench
