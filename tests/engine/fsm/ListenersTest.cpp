#include "engine/fsm/Listeners.h"

#include "engine/fsm/StateMachine.h"
#include "platform/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using engine::Listeners;
using platform::Signal;

struct Counter {
    void count() { ++calls; }
    void add(int amount) { calls += amount; }
    int calls { 0 };
};

TEST(Listeners, AListenerIsHeardOnceUntilCleared)
{
    Signal<> signal;
    Signal<int> amounts;
    Counter counter;
    Listeners listeners;
    listeners.add(signal, &counter, &Counter::count);
    listeners.add(signal, &counter, &Counter::count);
    listeners.add(amounts, &counter, &Counter::add);
    EXPECT_EQ(signal.numListeners(), 1u);
    signal.dispatch();
    amounts.dispatch(10);
    EXPECT_EQ(counter.calls, 11);

    listeners.clear();
    signal.dispatch();
    amounts.dispatch(10);
    EXPECT_EQ(counter.calls, 11);
    EXPECT_EQ(signal.numListeners() + amounts.numListeners(), 0u);
    EXPECT_TRUE(listeners.empty());
}

TEST(Listeners, RemovesOneListenerAndKeepsTheRest)
{
    Signal<> first;
    Signal<> second;
    Counter counter;
    Listeners listeners;
    listeners.add(first, &counter, &Counter::count);
    listeners.add(second, &counter, &Counter::count);
    listeners.remove(first, &counter, &Counter::count);
    listeners.remove(first, &counter, &Counter::count);
    first.dispatch();
    second.dispatch();
    EXPECT_EQ(counter.calls, 1);
    // Removed, it may be added again.
    listeners.add(first, &counter, &Counter::count);
    first.dispatch();
    EXPECT_EQ(counter.calls, 2);
}

// A listener that clears the holder (a state leaving inside its own handler) ends its call, and
// the listeners after it in that dispatch are not called.
TEST(Listeners, ClearingInsideADispatchStopsTheRest)
{
    Signal<> signal;
    Listeners listeners;
    struct Leaving {
        void leave()
        {
            ++calls;
            holder->clear();
        }
        Listeners* holder { nullptr };
        int calls { 0 };
    } leaving { &listeners };
    Counter after;
    listeners.add(signal, &leaving, &Leaving::leave);
    listeners.add(signal, &after, &Counter::count);
    signal.dispatch();
    signal.dispatch();
    EXPECT_EQ(leaving.calls, 1);
    EXPECT_EQ(after.calls, 0);
}

// A signal that goes first is forgotten, and a new one made in its place (a screen made again
// within one visit) gets the listener anew.
TEST(Listeners, ASignalThatGoesFirstIsForgotten)
{
    Counter counter;
    Listeners listeners;
    std::optional<Signal<>> place;
    place.emplace();
    listeners.add(*place, &counter, &Counter::count);
    place.emplace();
    EXPECT_EQ(place->numListeners(), 0u);
    listeners.add(*place, &counter, &Counter::count);
    place->dispatch();
    EXPECT_EQ(counter.calls, 1);
    place.reset();
    listeners.clear();
    EXPECT_TRUE(listeners.empty());
}

TEST(Listeners, HeldConnectionsGoWithTheRest)
{
    Signal<> signal;
    int calls = 0;
    Listeners listeners;
    listeners.hold(signal.connect([&calls] { ++calls; }));
    signal.dispatch();
    listeners.clear();
    signal.dispatch();
    EXPECT_EQ(calls, 1);
}

// A state entered again hears each of its signals once per visit, and nothing between visits.
class Listening : public engine::State {
public:
    explicit Listening(Signal<>& signal)
        : signal_(signal)
    { }
    void enter() override { listeners_.add(signal_, this, &Listening::heard); }
    void heard() { ++calls; }
    [[nodiscard]] std::string_view qualifiedName() const override { return "Listening"; }
    int calls { 0 };

private:
    Signal<>& signal_;
};

class Elsewhere : public engine::State {
public:
    [[nodiscard]] std::string_view qualifiedName() const override { return "Elsewhere"; }
};

TEST(Listeners, TheMachineClearsAStatesListenersAfterItsExit)
{
    Signal<> signal;
    engine::StateMachine machine;
    auto listening = std::make_shared<Listening>(signal);
    machine.primeStates(listening, std::make_shared<Elsewhere>());
    for (int visit = 1; visit <= 2; ++visit) {
        machine.changeState<Listening>();
        signal.dispatch();
        machine.changeState<Elsewhere>();
        signal.dispatch();
        EXPECT_EQ(listening->calls, visit);
    }
    EXPECT_EQ(signal.numListeners(), 0u);
}

} // namespace
