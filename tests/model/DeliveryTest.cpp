/*
 * Checks how a Delivery record is filled from a four-digit id, reused for the next ball and summed
 * up as text. setDelivery() does most of the work: it splits the id, sets the hit moments, points
 * the record at its path and clears what the last ball left. The other tests rely on that
 * clearing.
 */
#include "model/Delivery.h"

#include "config/Timelines.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using zorvath::Delivery;

TEST(Delivery, DecodesTheIdAndTheHitMomentsOfItsPace)
{
    // The digits of the id in order are pace, length, line and swing: 1123 gives 1, 1, 2 and 3. A
    // length of 0 is valid, as in 3022. The two rows of pace 3 share all three times though their
    // other digits differ.
    struct Case {
        int id;
        int pace, length, line, swing;
        double window, bat, stumps;
    };
    const Case cases[] = {
        { 1123, 1, 1, 2, 3, 0.7738095, 1.1607143, 1.3640873 },
        { 2232, 2, 2, 3, 2, 0.5357143, 0.9226190, 1.0962302 },
        { 3022, 3, 0, 2, 2, 0.3819444, 0.8333333, 1.0069444 },
        { 3321, 3, 3, 2, 1, 0.3819444, 0.8333333, 1.0069444 },
    };
    Delivery delivery;
    for (const Case& c : cases) {
        delivery.setDelivery(c.id);
        EXPECT_EQ(delivery.id, c.id);
        EXPECT_EQ(delivery.pace, c.pace) << c.id;
        EXPECT_EQ(delivery.length, c.length) << c.id;
        EXPECT_EQ(delivery.line, c.line) << c.id;
        EXPECT_EQ(delivery.swing, c.swing) << c.id;
        EXPECT_NEAR(delivery.ballEntersHitWindow, c.window, 1e-7) << c.id;
        EXPECT_NEAR(delivery.ballAtBat, c.bat, 1e-7) << c.id;
        EXPECT_NEAR(delivery.ballAtStumps, c.stumps, 1e-7) << c.id;
        EXPECT_EQ(delivery.timelinePosition, 0);
    }
}

TEST(Delivery, TakesItsPathFromTheTable)
{
    ASSERT_FALSE(zorvath::Timelines::names().empty()) << "the path table is empty";
    Delivery delivery;
    delivery.setDelivery(1123);
    const zorvath::BallPath* path = zorvath::Timelines::find("C_1123");
    ASSERT_NE(path, nullptr);
    // Equal addresses show that the record refers to the table's own path and holds no copy.
    EXPECT_EQ(delivery.timeline.data(), path->data());
    EXPECT_NEAR(delivery.ballEnds, 1.7857143, 1e-7);
    // This id has the same pace as 1123 but ends later, so the end comes from the path and not
    // from the pace.
    delivery.setDelivery(1122);
    EXPECT_NEAR(delivery.ballEnds, 1.9642857, 1e-7);
}

TEST(Delivery, ReuseForANewBallKeepsNothingOfTheLast)
{
    Delivery delivery;
    // -1 marks a record that has had no ball yet; setDelivery() moves it to 0.
    EXPECT_EQ(delivery.timelinePosition, -1);
    delivery.setDelivery(3121);
    delivery.ballTimePassed = 0.9;
    delivery.timelinePosition = 7;
    delivery.batSwung = delivery.shotPlayed = delivery.isOut = delivery.noShot = delivery.wrongShot = true;
    delivery.shotScore = 6;
    delivery.shotFrame = 20;
    delivery.selectedShot = "Glance0";
    delivery.shotResult = "GlanceSix1";

    delivery.setDelivery(1222);
    EXPECT_EQ(delivery.pace, 1);
    EXPECT_EQ(delivery.timelinePosition, 0);
    EXPECT_EQ(delivery.ballTimePassed, 0);
    EXPECT_FALSE(delivery.batSwung || delivery.shotPlayed || delivery.isOut || delivery.noShot || delivery.wrongShot);
    EXPECT_EQ(delivery.shotScore, 0);
    EXPECT_EQ(delivery.shotFrame, 0);
    EXPECT_EQ(delivery.selectedShot, "");
    EXPECT_EQ(delivery.shotResult, "");
}

TEST(Delivery, AnIdWithoutAPaceIsRejectedAndTheRecordKept)
{
    Delivery delivery;
    delivery.setDelivery(2122);
    delivery.shotScore = 4;
    // Neither 0 nor 122 has a thousands digit, 4122 has one above 3, and -1122 is negative.
    for (int id : { 0, 122, 4122, -1122 })
        EXPECT_THROW(delivery.setDelivery(id), std::invalid_argument) << id;
    // The id must be checked before anything is written, or a rejected one would leave a
    // half-changed record.
    EXPECT_EQ(delivery.id, 2122);
    EXPECT_EQ(delivery.shotScore, 4);
}

TEST(Delivery, OutcomeSummarisesTheBallAndSaysOutWhateverTheResult)
{
    Delivery delivery;
    delivery.setDelivery(3121);
    delivery.shotFrame = 5;
    delivery.selectedShot = "Swab0";
    delivery.shotResult = "SwabSix2";
    EXPECT_EQ(delivery.outcome(), "Bowl:3121, ShotFrame:5, ShotPlayed:Swab0, ShotResult:SwabSix2");
    delivery.shotResult = "SwabEdge1";
    delivery.isOut = true;
    EXPECT_EQ(delivery.outcome(), "Bowl:3121, ShotFrame:5, ShotPlayed:Swab0, ShotResult:Out");
    // The new ball clears the out flag and both names, so the summary ends in empty fields.
    delivery.setDelivery(1232);
    EXPECT_EQ(delivery.outcome(), "Bowl:1232, ShotFrame:0, ShotPlayed:, ShotResult:");
}

} // namespace
