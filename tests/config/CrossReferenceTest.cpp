/*
 * Checks that separately kept tables agree: the deliveries the levels bowl, the ball paths and the
 * shot result names. Delivery ids are gathered from the level types and looked up as paths named
 * "C_" plus the id. An id added to a level therefore needs its path as well.
 */
#include "config/LevelData.h"
#include "config/Strokes.h"
#include "config/Timelines.h"
#include "model/Delivery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using zorvath::LevelData;
using zorvath::Strokes;
using zorvath::Timelines;

std::set<int> deliveryIds()
{
    // The set merges ids that recur within a list or across levels.
    std::set<int> ids;
    for (const auto& [type, level] : LevelData::LEVEL_TYPES())
        ids.insert(level.deliveries.begin(), level.deliveries.end());
    return ids;
}

bool hasBounce(const zorvath::BallPath& path)
{
    return std::any_of(path.begin(), path.end(), [](const zorvath::BallFrame& f) { return f.event == "bounce"; });
}

TEST(CrossReference, OnlyTheBaseballDeliveriesDoNotPitch)
{
    std::set<int> notPitching;
    // A hundreds digit of 0 means no pitch: 3022 % 1000 = 22, and 22 / 100 = 0.
    for (int id : deliveryIds())
        if ((id % 1000) / 100 == 0)
            notPitching.insert(id);
    EXPECT_EQ(notPitching, (std::set<int> { 3022, 3032 }));
}

TEST(CrossReference, ShotResultNamesAreExactlyTheShotResultPaths)
{
    ASSERT_FALSE(Timelines::names().empty()) << "the path table is empty";
    const auto listed = Strokes::shotResultNames();
    for (std::string_view name : listed)
        EXPECT_NE(Timelines::find(name), nullptr) << name;
    std::set<std::string_view> shotPaths;
    // Leaves out the delivery paths and two named exceptions. What remains must equal the list, so
    // a new shot path without a listing fails too.
    for (std::string_view name : Timelines::names())
        if (!name.starts_with("C_") && name != "BlowBody" && name != "BlowSkull")
            shotPaths.insert(name);
    EXPECT_EQ(shotPaths, std::set<std::string_view>(listed.begin(), listed.end()));
}

TEST(CrossReference, EveryDeliveryIdHasAPathThatOutlastsItsStumpsMomentAndPitchesUnlessABaseball)
{
    ASSERT_FALSE(Timelines::names().empty()) << "the path table is empty";
    // One object serves all ids, so setDelivery must replace both timings on each call.
    zorvath::Delivery delivery;
    for (int id : deliveryIds()) {
        const zorvath::BallPath* path = Timelines::find("C_" + std::to_string(id));
        ASSERT_NE(path, nullptr) << id;
        ASSERT_FALSE(path->empty()) << id;
        delivery.setDelivery(id);
        EXPECT_GT(delivery.ballEnds, delivery.ballAtStumps) << id;
        EXPECT_EQ(hasBounce(*path), id != 3022 && id != 3032) << id;
    }
    for (int unused : { 2112, 2123, 2211, 2223 })
        EXPECT_EQ(Timelines::find("C_" + std::to_string(unused)), nullptr) << unused;
}

} // namespace
