/*
 * Tests a clip of numbered frames through two subclasses that count how often they are posed.
 * Meter sets its bar's width from the frame number and holds a three-frame Spinner as a child, so
 * the tests can read a pose from the bounds and see how the child's frame follows the parent's.
 */
#include "platform/TimelineClip.h"
#include "platform/Error.h"
#include "platform/Shape.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A clip authored as art: a named bar that grows with the frame, and a nested spinner clip.
class Spinner : public TimelineClip {
public:
    Spinner()
        : TimelineClip(3)
    { }
    int posedFrames { 0 };

protected:
    void poseFrame(int) override { ++posedFrames; }
};

class Meter : public TimelineClip {
public:
    Meter()
        : TimelineClip(10, { { "empty", 1 }, { "half", 5 }, { "full", 10 } })
    {
        bar.setName("bar");
        bar.graphics().fillRect(0, 0, 1, 4, 0x00FF00);
        addChild(bar);
        spinner.setName("spinner");
        addChild(spinner);
    }
    Shape bar;
    Spinner spinner;
    int poses { 0 };

protected:
    void poseFrame(int frame) override
    {
        ++poses;
        // The bar is drawn 1 wide, so it measures ten times the frame number: 10 on frame 1, 40 on
        // frame 4.
        bar.setScaleX(frame * 10);
    }
};

} // namespace

TEST(TimelineClip, PosesItsNamedChildrenLazilyAndPerFrame)
{
    Meter meter;
    EXPECT_EQ(meter.poses, 0);
    EXPECT_EQ(meter.getBounds().width, 10) << "posed for frame 1 before it is measured";
    EXPECT_EQ(meter.poses, 1);
    Shape* bar = &meter.bar;
    meter.gotoAndStop(4);
    EXPECT_EQ(meter.getBounds().width, 40);
    EXPECT_EQ(meter.getChildByName("bar"), bar) << "the same child on every frame";
    EXPECT_EQ(meter.currentFrame(), 4);
}

TEST(TimelineClip, LabelsAndFrameNumbers)
{
    Meter meter;
    EXPECT_EQ(meter.totalFrames(), 10);
    EXPECT_EQ(meter.currentLabels().size(), 3u);
    meter.gotoAndStop("half");
    EXPECT_EQ(meter.currentFrame(), 5);
    EXPECT_EQ(meter.currentLabel(), "half");
    meter.gotoAndStop(7);
    EXPECT_EQ(meter.currentLabel(), "half") << "the nearest label before the frame";
    // Numbers outside 1 to 10 are clamped and do not throw, unlike an unknown label.
    meter.gotoAndStop(99);
    EXPECT_EQ(meter.currentFrame(), 10);
    meter.gotoAndStop(0);
    EXPECT_EQ(meter.currentFrame(), 1);
    EXPECT_THROW(meter.gotoAndStop("missing"), Error);
}

TEST(TimelineClip, NestedClipFollowsItsParentUntilCodeDrivesIt)
{
    Meter meter;
    meter.gotoAndStop(5);
    EXPECT_EQ(meter.spinner.currentFrame(), 2) << "frame 5 of the parent wraps to frame 2 of 3";
    meter.spinner.gotoAndStop(3);
    meter.gotoAndStop(7);
    // Still following, the spinner would be on (7 - 1) % 3 + 1 = 1, so 3 shows that its own
    // gotoAndStop ended that.
    EXPECT_EQ(meter.spinner.currentFrame(), 3);
}
