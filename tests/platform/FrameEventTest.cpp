/*
 * Checks who hears a frame and in what order when dispatchFrame is called by hand. No shape here
 * is ever added to a stage, so delivery depends only on the object being alive and listened to.
 */
#include "platform/FrameEvent.h"
#include "platform/Shape.h"
#include "platform/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace platform;

TEST(FrameEvent, ReachesObjectsOnAndOffTheDisplayInCreationOrder)
{
    Shape first;
    Shape offStage;
    std::vector<int> log;
    // Connected in the reverse of creation order, so a log of 1, 2 shows that the objects' age
    // decides and not the time of connecting.
    Connection a = offStage.enterFrame().connect([&] { log.push_back(2); });
    Connection b = first.enterFrame().connect([&] { log.push_back(1); });
    dispatchFrame();
    dispatchFrame();
    EXPECT_EQ(log, (std::vector<int> { 1, 2, 1, 2 }));
}

TEST(FrameEvent, ObjectsMadeOrDestroyedDuringTheFrame)
{
    Shape maker;
    auto doomed = std::make_unique<Shape>();
    std::unique_ptr<Shape> made;
    Connection madeListener;
    int madeCalls = 0;
    int doomedCalls = 0;
    // The maker is older than the doomed shape, so its handler runs first and destroys the other
    // before its turn. The check on made keeps the second frame from replacing the new shape and
    // its listener.
    Connection makes = maker.enterFrame().connect([&] {
        doomed.reset();
        if (!made) {
            made = std::make_unique<Shape>();
            madeListener = made->enterFrame().connect([&] { ++madeCalls; });
        }
    });
    Connection d = doomed->enterFrame().connect([&] { ++doomedCalls; });
    dispatchFrame();
    EXPECT_EQ(doomedCalls, 0) << "destroyed during the frame: skipped";
    EXPECT_EQ(madeCalls, 0) << "made during the frame: first heard at the next";
    dispatchFrame();
    EXPECT_EQ(madeCalls, 1);
}
