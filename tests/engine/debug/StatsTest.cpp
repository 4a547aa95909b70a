/*
 * Drives an on-screen readout of frame rate and memory with a clock set by hand and a memory
 * figure owned by the fixture, so the expected text is exact. A test builds the readout, adds it
 * to the stage, then moves the clock and dispatches one frame at a time. Other tests check its
 * corner position, its place above its siblings, and that both refreshing and moving stop off the
 * stage.
 */
#include "engine/debug/Stats.h"

#include "platform/Shape.h"
#include "platform/Stage.h"

#include <gtest/gtest.h>

#include <memory>

using engine::Stats;

namespace {

constexpr std::uint64_t MIB = 1 << 20;

class StatsTest : public ::testing::Test {
protected:
    void make(Stats::Area within = { 547, 410, 1 })
    {
        area = within;
        // The reader captures the fixture, so a test can change memory between two frames.
        stats = std::make_unique<Stats>(
            clock, [this] { return memory; }, area);
    }

    void frameAt(std::int64_t milliseconds)
    {
        clock.set(milliseconds);
        stats->enterFrame().dispatch();
    }

    platform::ManualClock clock;
    std::uint64_t memory { 45 * MIB + MIB / 2 };
    platform::Stage stage { 547, 410 };
    Stats::Area area;
    // Declared last and so destroyed first, while the clock and the stage still exist.
    std::unique_ptr<Stats> stats;
};

} // namespace

TEST_F(StatsTest, FontAndMarginFollowTheScale)
{
    for (const double scale : { 1.0, 2.0 }) {
        make({ 547 * scale, 410 * scale, scale });
        EXPECT_EQ(stats->defaultTextFormat().size, 9 * scale);
        EXPECT_EQ(stats->defaultTextFormat().leading, -1);
        EXPECT_TRUE(stats->background());
        EXPECT_EQ(stats->backgroundColor(), 0x000000u);
        EXPECT_EQ(stats->defaultTextFormat().color, 0xFFFFFFu);
        const double width = stats->width();
        const double height = stats->height();
        stage.addChild(*stats);
        // The margin grows with the scale: at scale 2 the right edge lies at 1094 - 20 = 1074.
        EXPECT_DOUBLE_EQ(stats->x() + width + 10 * scale, area.width);
        EXPECT_DOUBLE_EQ(stats->y() + height + 10 * scale, area.height);
        EXPECT_EQ(stats->text(), "");
        stage.removeChild(*stats);
    }
}

TEST_F(StatsTest, RefreshesOnlyAfterASecondHasPassed)
{
    make();
    clock.set(500);
    stage.addChild(*stats);
    // The interval starts at 500, when the readout joins the stage. Exactly 1000 ms is still too
    // short; 1001 ms refreshes.
    frameAt(1500);
    EXPECT_EQ(stats->text(), "");
    frameAt(1501);
    EXPECT_EQ(stats->text(), "FPS: 1 / 60\nMEMORY: 45.5\nMAX MEM: 45.5");
}

TEST_F(StatsTest, MeasuredRateIsRoundedAndMemoryWrittenShortest)
{
    make();
    stage.setFrameRate(30);
    stage.addChild(*stats);
    for (int frame = 0; frame < 30; ++frame)
        frameAt(frame * 33);
    memory = 50 * MIB;
    // Thirty frames in 1010 ms are 29.7 a second, rounded to 30.
    frameAt(1010);
    EXPECT_EQ(stats->text(), "FPS: 30 / 30\nMEMORY: 50\nMAX MEM: 50");

    // The refreshing frame counts towards the next interval; the highest memory stays.
    memory = 40 * MIB + MIB / 1000;
    // MIB / 1000 is 1048 bytes, about 0.0009995 MiB, hence 40.001.
    frameAt(2011);
    EXPECT_EQ(stats->text(), "FPS: 1 / 30\nMEMORY: 40.001\nMAX MEM: 50");
}

TEST_F(StatsTest, KeepsOnTopOfItsParentWhileOnTheStage)
{
    make();
    platform::Shape below;
    platform::Shape later;
    platform::DisplayObjectContainer nested;
    stage.addChild(nested);
    stage.addChild(*stats);
    stage.addChildAt(below, 0);
    EXPECT_EQ(stage.getChildIndex(*stats), 2);

    stage.addChild(later);
    EXPECT_EQ(stage.getChildIndex(*stats), 3);
    platform::Shape deep;
    // This pushes the readout down to 2, and it must climb back to 3. The child added to nested
    // must not disturb it.
    stage.setChildIndex(later, 3);
    nested.addChild(deep);
    EXPECT_EQ(stage.getChildIndex(*stats), 3);
}

TEST_F(StatsTest, OffTheStageItNeitherRefreshesNorMoves)
{
    make();
    stage.addChild(*stats);
    frameAt(2000);
    const std::string shown = stats->text();
    stage.removeChild(*stats);
    platform::DisplayObjectContainer holder;
    holder.addChild(*stats);
    platform::Shape above;
    holder.addChild(above);
    frameAt(9000);
    EXPECT_EQ(stats->text(), shown);
    EXPECT_EQ(holder.getChildIndex(*stats), 0);
}
