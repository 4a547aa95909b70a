#include "display/BallFlame.h"

#include "platform/BitmapData.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using zorvath::BallFlame;

int alphaAt(const BallFlame& flame, int x, int y)
{
    return static_cast<int>(flame.canvas().getPixel32(x, y) >> 24);
}

bool allTransparent(const BallFlame& flame)
{
    for (int y = 0; y < BallFlame::SIZE; ++y) {
        for (int x = 0; x < BallFlame::SIZE; ++x) {
            if (flame.canvas().getPixel32(x, y) != 0)
                return false;
        }
    }
    return true;
}

TEST(BallFlame, StartsTransparentAndMoveToDrawsNothing)
{
    BallFlame flame;
    EXPECT_EQ(flame.canvas().width(), 150);
    EXPECT_EQ(flame.canvas().height(), 150);
    flame.moveTo(10, 20, 8);
    EXPECT_TRUE(allTransparent(flame));
}

TEST(BallFlame, StepDrawsARedSegmentBackToThePreviousPointAtTheFirstFade)
{
    BallFlame flame;
    flame.moveTo(100, 200, 6);
    flame.flameTo(130, 200, 6);

    // The ball came from 30 pixels to the left: the segment runs left from the centre.
    const std::uint32_t onSegment = flame.canvas().getPixel32(60, 75);
    EXPECT_NEAR(static_cast<int>(onSegment >> 24), std::lround(255 * 0.85), 1);
    EXPECT_EQ((onSegment >> 16) & 0xFF, 0xFFu);
    EXPECT_EQ(onSegment & 0xFFFF, 0u);
    EXPECT_EQ(alphaAt(flame, 100, 75), 0);
    EXPECT_EQ(alphaAt(flame, 60, 90), 0);
    // The canvas is centred on the ball.
    EXPECT_DOUBLE_EQ(flame.x(), 130 - 75);
    EXPECT_DOUBLE_EQ(flame.y(), 200 - 75);
}

TEST(BallFlame, PixelsFadeByPointEightFiveEveryStep)
{
    BallFlame flame;
    flame.moveTo(0, 0, 4);
    flame.flameTo(40, 0, 4);
    // Standing still: nothing shifts and the new dot covers only the centre.
    for (int step = 1; step <= 6; ++step) {
        flame.flameTo(40, 0, 2);
        const double expected = 255 * std::pow(0.85, step + 1);
        EXPECT_NEAR(alphaAt(flame, 50, 75), expected, 1.5) << "after " << step + 1 << " steps";
    }
}

TEST(BallFlame, OldTrailShiftsBackAlongTheBallsWayOnTheSameCanvas)
{
    BallFlame flame;
    const platform::BitmapData* canvas = &flame.canvas();
    flame.moveTo(0, 0, 4);
    flame.flameTo(0, 40, 4); // segment from the centre up to (75, 35)
    ASSERT_GT(alphaAt(flame, 75, 45), 0);
    flame.flameTo(20, 40, 2); // the ball moves 20 right: old pixels move 20 left
    EXPECT_GT(alphaAt(flame, 55, 45), 0);
    EXPECT_EQ(alphaAt(flame, 75, 45), 0);
    EXPECT_EQ(&flame.canvas(), canvas);

    flame.clear();
    EXPECT_TRUE(allTransparent(flame));
}

} // namespace
