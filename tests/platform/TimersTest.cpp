/*
 * Tests one-shot timers against a clock that moves only when a test sets it. Callbacks run inside
 * fireDue or fire, so each test decides exactly when they happen and records them in a local list
 * or counter.
 */
#include "platform/Timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::ManualClock;
using platform::Timers;

namespace {

TEST(Timers, FireOnceWhenDueInTimeOrder)
{
    ManualClock clock;
    Timers timers(clock);
    std::vector<std::string> fired;
    timers.schedule(300, [&] { fired.push_back("late"); });
    timers.schedule(100, [&] { fired.push_back("early"); });
    timers.schedule(100, [&] { fired.push_back("early, second"); });
    const auto cancelled = timers.schedule(50, [&] { fired.push_back("cancelled"); });
    timers.cancel(cancelled);

    // One short of the timers at 100, but past the cancelled one at 50, which would fire here if
    // cancel had failed.
    clock.set(99);
    timers.fireDue();
    EXPECT_TRUE(fired.empty());
    clock.set(1000);
    timers.fireDue();
    timers.fireDue();
    EXPECT_EQ(fired, (std::vector<std::string> { "early", "early, second", "late" }));
    EXPECT_EQ(timers.size(), 0u);
}

TEST(Timers, CallbacksMayCancelOthersAndScheduleForTheNextFrame)
{
    ManualClock clock;
    Timers timers(clock);
    std::vector<std::string> fired;
    // Declared ahead of the first callback, which captures it by reference and reads the id
    // assigned further down.
    platform::TimerId second = 0;
    timers.schedule(10, [&] {
        fired.push_back("first");
        timers.cancel(second);
        // A delay of 0 is due at once, yet it waits for the next fireDue, so a callback that
        // reschedules itself cannot keep one call running forever.
        timers.schedule(0, [&] { fired.push_back("rescheduled"); });
    });
    second = timers.schedule(10, [&] { fired.push_back("second"); });
    clock.set(10);
    timers.fireDue();
    EXPECT_EQ(fired, std::vector<std::string> { "first" });
    timers.fireDue();
    EXPECT_EQ(fired, (std::vector<std::string> { "first", "rescheduled" }));
}

TEST(Timers, AThrowingCallbackIsGoneAndTheRestStillFire)
{
    ManualClock clock;
    Timers timers(clock);
    int fired = 0;
    const auto throwing = timers.schedule(0, [] { throw std::runtime_error("boom"); });
    timers.schedule(0, [&] { ++fired; });
    const auto due = timers.due();
    ASSERT_EQ(due.size(), 2u);
    EXPECT_THROW(timers.fire(due[0]), std::runtime_error);
    timers.fire(due[1]);
    EXPECT_FALSE(timers.isScheduled(throwing));
    EXPECT_EQ(fired, 1);
}

} // namespace
