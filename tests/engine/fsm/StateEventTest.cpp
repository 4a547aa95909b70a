/*
 * Drives StateEvent::runDue over a deque of timed callbacks and checks which of them run, in what
 * order and when they leave the list. The deque works as a queue: a due cue waits while the one
 * ahead of it is not yet due. Callbacks may read or empty the deque during the run, which the last
 * two tests check.
 */
#include "engine/fsm/StateEvent.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using engine::StateEvent;

// A scripted state in miniature: elapsed time plus a cue list, stepped as a state's update does.
struct Script {
    void step(double dt)
    {
        // Time advances before the cues are looked at, so a cue at 0.0 runs in step 1.
        elapsed += dt;
        StateEvent::runDue(events, elapsed);
    }
    void mark(const std::string& name, int step) { ran.push_back(name + "@" + std::to_string(step)); }

    double elapsed { 0 };
    std::deque<StateEvent> events;
    std::vector<std::string> ran;
};

TEST(StateEvent, CuesRunInListOrderOncePerStepThatReachesThem)
{
    Script script;
    // Step 1/32 s is exact in binary, so elapsed times compare without rounding.
    const double dt = 1.0 / 32;
    script.events.emplace_back(0.0, &Script::mark, &script, "zero", 1);
    script.events.emplace_back(2 * dt, &Script::mark, &script, "first", 2);
    script.events.emplace_back(2 * dt, &Script::mark, &script, "second", 2);
    script.events.emplace_back(5 * dt, &Script::mark, &script, "exact", 5);
    // Out of order: waits for the later cue ahead of it.
    script.events.emplace_back(8 * dt, &Script::mark, &script, "late", 8);
    // Due at step 6, but held until step 8 by the cue ahead of it.
    script.events.emplace_back(6 * dt, &Script::mark, &script, "behind", 8);

    for (int i = 1; i <= 8; ++i) {
        const std::size_t before = script.ran.size();
        script.step(dt);
        for (std::size_t k = before; k < script.ran.size(); ++k)
            EXPECT_EQ(script.ran[k].substr(script.ran[k].find('@') + 1), std::to_string(i)) << script.ran[k];
    }
    EXPECT_EQ(
        script.ran, (std::vector<std::string> { "zero@1", "first@2", "second@2", "exact@5", "late@8", "behind@8" }));
    EXPECT_TRUE(script.events.empty());
}

TEST(StateEvent, OneLongStepRunsEveryDueCueInOrder)
{
    std::vector<int> ran;
    std::deque<StateEvent> events;
    events.emplace_back(0.05, [&] { ran.push_back(1); });
    events.emplace_back(0.05, [&] { ran.push_back(2); });
    events.emplace_back(
        0.5, [&](int n) { ran.push_back(n); }, 3);
    events.emplace_back(1.3, [&] { ran.push_back(4); });

    const double elapsed = 1;
    // At 1 s the cues at 0.05, 0.05 and 0.5 are due and the one at 1.3 is not, so one cue stays.
    StateEvent::runDue(events, elapsed);

    EXPECT_EQ(ran, (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(events.size(), 1u);
}

TEST(StateEvent, CueThatDropsTheListStopsTheRun)
{
    std::deque<StateEvent> events;
    std::vector<int> ran;
    events.emplace_back(0.25, [&] {
        ran.push_back(1);
        // This destroys the second cue, which is due as well, so runDue has to look at the list
        // afresh after each callback.
        events.clear();
    });
    events.emplace_back(0.25, [&] { ran.push_back(2); });

    const double elapsed = 0.5;
    StateEvent::runDue(events, elapsed);

    EXPECT_EQ(ran, (std::vector<int> { 1 }));
}

TEST(StateEvent, CueIsOffTheListWhileItRuns)
{
    std::deque<StateEvent> events;
    // A size the callback cannot see here, so 0 afterwards proves that it ran.
    std::size_t seen = 99;
    events.emplace_back(0.0, [&] { seen = events.size(); });
    const double elapsed = 0;
    StateEvent::runDue(events, elapsed);
    EXPECT_EQ(seen, 0u);
}

} // namespace
