#include "services/BaseballSoundProvider.h"

#include "support/ScriptedRandomSource.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using zorvath::BaseballSoundProvider;
using zorvath_test_support::ScriptedRandomSource;

const std::set<std::string> ALL_FIVE { "BaseballCottoncandy", "BaseballOrgan", "BaseballPeanuts", "BaseballTrumpets",
    "BaseballHotDog" };

TEST(BaseballSoundProvider, EachCycleOfFiveGivesEverySoundOnce)
{
    // Draws at the front, the back and in between, and a value just below 1.
    ScriptedRandomSource random { 0.0, 0.99, 0.5, 0.3, 0.7, 0.9999999, 0.0, 0.6, 0.25, 0.0, 0.4, 0.4, 0.4, 0.4, 0.4 };
    BaseballSoundProvider provider(random);
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<std::string> drawn;
        for (int call = 0; call < 5; ++call)
            drawn.insert(provider.getSound());
        EXPECT_EQ(drawn, ALL_FIVE) << "cycle " << cycle;
    }
    EXPECT_EQ(random.drawn(), 15u);
}

TEST(BaseballSoundProvider, DrawsFromTheUndrawnSoundsAtTheFront)
{
    // The first draw takes position 1 and the last sound moves into its place; a new cycle starts
    // from the list as the old one left it, so its first sound may repeat the last.
    ScriptedRandomSource random { 0.2, 0.3, 0.0, 0.5, 0.0, 0.0 };
    BaseballSoundProvider provider(random);
    std::vector<std::string> drawn;
    for (int call = 0; call < 6; ++call)
        drawn.push_back(provider.getSound());
    EXPECT_EQ(drawn,
        (std::vector<std::string> { "BaseballOrgan", "BaseballHotDog", "BaseballCottoncandy", "BaseballTrumpets",
            "BaseballPeanuts", "BaseballPeanuts" }));
}

} // namespace
