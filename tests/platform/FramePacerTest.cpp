#include "platform/FramePacer.h"

#include <gtest/gtest.h>

using platform::FramePacer;
using namespace std::chrono_literals;

namespace {

TEST(FramePacer, KeepsAGridAndRestartsItAfterALongFrame)
{
    FramePacer pacer(60);
    const auto period = pacer.period();
    EXPECT_NEAR(std::chrono::duration<double>(period).count(), 1.0 / 60, 1e-9);
    const FramePacer::Clock::time_point t0 {};
    pacer.start(t0);

    // A quick frame waits for the grid.
    EXPECT_EQ(pacer.next(t0 + 2ms), t0 + period);
    // A frame a little late starts at once but the grid holds, so the next one is sooner.
    EXPECT_EQ(pacer.next(t0 + period * 2 + 3ms), t0 + period * 2 + 3ms);
    EXPECT_EQ(pacer.next(t0 + period * 2 + 4ms), t0 + period * 3);
    // A frame of a whole second: no burst of frames to catch up, a new grid from now.
    const auto late = t0 + 1s + period * 3;
    EXPECT_EQ(pacer.next(late), late);
    EXPECT_EQ(pacer.next(late + 1ms), late + period);
}

} // namespace
