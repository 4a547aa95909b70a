/*
 * Checks the table that maps a delivery's bounce name to the point where the ball pitches, then
 * the texts of the event names. Lookups go through find, which returns an empty optional for an
 * unknown name. The tests cover the named constants, a shared point, the range of y for each
 * length, and near-miss names.
 */
#include "config/Bounces.h"

#include "events/EventNames.h"

#include <gtest/gtest.h>

#include <string>

using zorvath::Bounces;
using zorvath::EventNames;

TEST(Bounces, NamedPointsAreTheLookedUpPoints)
{
    const std::pair<const char*, Bounces::Point> cases[] {
        { "bounce1121", Bounces::bounce1121 },
        { "bounce1222", Bounces::bounce1222 },
        { "bounce2232", Bounces::bounce2232 },
        { "bounce3322", Bounces::bounce3322 },
    };
    for (const auto& [name, point] : cases) {
        const auto found = Bounces::find(name);
        ASSERT_TRUE(found.has_value()) << name;
        EXPECT_EQ(found->x, point.x);
        EXPECT_EQ(found->y, point.y);
    }
    EXPECT_EQ(Bounces::find("bounce1222")->x, 0.15);
    EXPECT_EQ(Bounces::find("bounce1222")->y, 0.25);
}

TEST(Bounces, TwoDeliveriesShareOnePoint)
{
    EXPECT_EQ(Bounces::find("bounce3221")->x, 6.25);
    EXPECT_EQ(Bounces::find("bounce3221")->y, 1.05);
    EXPECT_EQ(Bounces::find("bounce3233")->x, Bounces::find("bounce3221")->x);
    EXPECT_EQ(Bounces::find("bounce3233")->y, Bounces::find("bounce3221")->y);
}

TEST(Bounces, PointsPitchByLength)
{
    int points = 0;
    // Tries each id from 1000 to 3999 and skips those without a row, so a stray row in that range
    // is caught too.
    for (int id = 1000; id < 4000; ++id) {
        const auto point = Bounces::find("bounce" + std::to_string(id));
        if (!point) {
            continue;
        }
        ++points;
        // The hundreds digit is the length: 2232 / 100 = 22, and 22 % 10 = 2. A row with length 0,
        // such as 3022, would fail the next check.
        const int length = id / 100 % 10;
        SCOPED_TRACE(id);
        EXPECT_GE(length, 1);
        if (length == 1) {
            EXPECT_TRUE(point->y >= 37.55 && point->y <= 51.45);
        } else if (length == 2) {
            EXPECT_TRUE(point->y >= -2.85 && point->y <= 4.7);
        } else {
            EXPECT_TRUE(point->y >= -19.3 && point->y <= -19.2);
        }
    }
    // The count keeps the scan from passing on an empty table.
    EXPECT_EQ(points, 27);
}

TEST(Bounces, NamesWithoutARowFindNothing)
{
    // Near misses in case, trailing space, prefix and extra digit show that find matches the whole
    // name exactly.
    for (const char* name : { "bounce3022", "bounce3032", "bounce2112", "bounce", "", "Bounce1121", "bounce1121 ",
             "C_1121", "bounce11210" }) {
        EXPECT_FALSE(Bounces::find(name).has_value()) << name;
    }
}

TEST(EventNames, Texts)
{
    EXPECT_EQ(EventNames::ANIMATION_COMPLETE, "animationComplete");
    EXPECT_EQ(EventNames::BOUNCE, "bounce");
    // The text differs from the constant's name, so listeners must match on the text.
    EXPECT_EQ(EventNames::HIT_WICKET, "hitStumps");
    EXPECT_EQ(EventNames::REACT_TO_SHOT, "reactToShot");
    EXPECT_EQ(EventNames::SMASH_TV_RIGHT, "smashTvRight");
    EXPECT_EQ(EventNames::SMASH_TV_LEFT, "smashTvLeft");
}
