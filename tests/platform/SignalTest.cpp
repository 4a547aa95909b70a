/*
 * These tests pin down how Signal behaves when its listeners change it, or end its life, while it
 * is dispatching. Listeners are members of Subscriber objects, a free function, or lambdas held by
 * a Connection. Most tests write what was called into a log and compare the whole of it, so order,
 * missing calls and extra calls all show. The small structs inside the tests are listeners that do
 * one disruptive thing, and they are added before the listener they affect.
 */
#include "platform/Signal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::Signal;

// An aggregate with a base, so the first braces in its initialisers are for Subscriber. signal may
// stay null unless removeSelf is the listener.
struct Recorder : platform::Subscriber {
    std::vector<std::string>* log { nullptr };
    std::string name;
    Signal<int>* signal { nullptr };

    void onValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void onOther(int v) { log->push_back(name + "-other:" + std::to_string(v)); }
    void removeSelf(int v)
    {
        onValue(v);
        signal->remove(this, &Recorder::removeSelf);
    }
};

// A free listener has no object to hold its log, so it writes through this pointer, which must be
// set before a dispatch reaches it.
std::vector<std::string>* freeLog = nullptr;
void freeListener(int v)
{
    freeLog->push_back("free:" + std::to_string(v));
}

TEST(Signal, CallsInOrderAndIgnoresSecondAdd)
{
    std::vector<std::string> log;
    Recorder a { {}, &log, "a" }, b { {}, &log, "b" };
    freeLog = &log;
    Signal<int> s;
    s.add(&a, &Recorder::onValue);
    s.add(&b, &Recorder::onValue);
    // The object and the member together identify a listener. This repeat is ignored and does not
    // move a to the end either, so a:1 still comes first.
    s.add(&a, &Recorder::onValue);
    s.add(&a, &Recorder::onOther); // another member of the same object is another listener
    s.add(&freeListener);
    s.add(&freeListener);
    s.dispatch(1);
    EXPECT_EQ(log, (std::vector<std::string> { "a:1", "b:1", "a-other:1", "free:1" }));
    EXPECT_EQ(s.numListeners(), 4u);
}

TEST(Signal, RemovalDuringDispatchTakesEffectAtOnce)
{
    std::vector<std::string> log;
    Signal<int> s;
    Recorder a { {}, &log, "a", &s }, b { {}, &log, "b", &s };
    struct Remover : platform::Subscriber {
        Signal<int>* s;
        Recorder* victim;
        void go(int) { s->remove(victim, &Recorder::onValue); }
    } remover { {}, &s, &b };
    // The order matters: a removes itself while it runs, then the remover takes b out before its
    // turn. The loop must neither skip the remover after a is gone nor call b, and only the
    // remover is left at the end.
    s.add(&a, &Recorder::removeSelf);
    s.add(&remover, &Remover::go);
    s.add(&b, &Recorder::onValue);
    s.dispatch(1);
    s.dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string> { "a:1" }));
    EXPECT_EQ(s.numListeners(), 1u);
}

TEST(Signal, ListenerAddedDuringDispatchRunsFromTheNext)
{
    std::vector<std::string> log;
    Signal<int> s;
    Recorder late { {}, &log, "late" };
    struct Adder : platform::Subscriber {
        Signal<int>* s;
        Recorder* late;
        void go(int) { s->add(late, &Recorder::onValue); }
    } adder { {}, &s, &late };
    s.add(&adder, &Adder::go);
    s.dispatch(1);
    // A dispatch stops at the listeners it started with, so the late one misses value 1 and gets
    // only 2.
    EXPECT_TRUE(log.empty());
    s.dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string> { "late:2" }));
}

TEST(Signal, RemovedAndAddedAgainDuringDispatchRunsOnceNextTime)
{
    std::vector<std::string> log;
    Signal<int> s;
    Recorder a { {}, &log, "a" };
    struct Juggler : platform::Subscriber {
        Signal<int>* s;
        Recorder* a;
        void go(int)
        {
            s->remove(a, &Recorder::onValue);
            s->add(a, &Recorder::onValue);
        }
    } juggler { {}, &s, &a };
    s.add(&juggler, &Juggler::go);
    s.add(&a, &Recorder::onValue);
    s.dispatch(1); // a was removed before its turn and re-added past the end
    EXPECT_TRUE(log.empty());
    // Without this the juggler would move a past the end again, and value 2 would not reach it
    // either.
    s.remove(&juggler, &Juggler::go);
    s.dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string> { "a:2" }));
}

TEST(Signal, ThrowingListenerEndsDispatchButNotTheSignal)
{
    std::vector<std::string> log;
    Signal<int> s;
    Recorder a { {}, &log, "a" };
    struct Thrower : platform::Subscriber {
        bool armed { true };
        void go(int)
        {
            if (armed)
                throw std::runtime_error("boom");
        }
    } thrower;
    // The thrower comes first, so the exception leaves dispatch before a is called.
    s.add(&thrower, &Thrower::go);
    s.add(&a, &Recorder::onValue);
    EXPECT_THROW(s.dispatch(1), std::runtime_error);
    EXPECT_TRUE(log.empty());
    s.remove(&a, &Recorder::onValue); // erased at once: no dispatch is left running
    thrower.armed = false;
    s.add(&a, &Recorder::onValue);
    s.dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string> { "a:2" }));
    EXPECT_EQ(s.numListeners(), 2u);
}

TEST(Signal, DestroyedSubscriberIsRemovedAlsoDuringDispatch)
{
    std::vector<std::string> log;
    Signal<int> s;
    auto doomed = std::make_unique<Recorder>();
    doomed->log = &log;
    doomed->name = "doomed";
    // Resetting the pointer destroys the Recorder whose turn is next. Nobody calls remove for it;
    // its destruction alone has to take it off the signal, or the running dispatch would call a
    // dead object.
    struct Killer : platform::Subscriber {
        std::unique_ptr<Recorder>* victim;
        void go(int) { victim->reset(); }
    } killer { {}, &doomed };
    s.add(&killer, &Killer::go);
    s.add(doomed.get(), &Recorder::onValue);
    s.dispatch(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(s.numListeners(), 1u);

    {
        Recorder scoped { {}, &log, "scoped" };
        s.add(&scoped, &Recorder::onValue);
    }
    // The killer runs again here, but resetting an empty unique_ptr does nothing. The scoped
    // recorder went at the end of its block, this time with no dispatch running.
    s.dispatch(2);
    EXPECT_TRUE(log.empty());
}

TEST(Signal, SignalDestroyedByItsOwnListenerStopsSafely)
{
    auto s = std::make_unique<Signal<>>();
    int calls = 0;
    struct Owner : platform::Subscriber {
        std::unique_ptr<Signal<>>* signal;
        int* calls;
        void go()
        {
            // The count lives in the test, not in the signal, so it can be read after the signal
            // is gone. Dispatch must notice that its own object was destroyed and leave without
            // calling second, which would make the count 2.
            ++*calls;
            signal->reset();
        }
    } first { {}, &s, &calls }, second { {}, &s, &calls };
    s->add(&first, &Owner::go);
    s->add(&second, &Owner::go);
    s->dispatch();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(s, nullptr);
}

TEST(Signal, SubscriberOutlivingSignalIsUnlinked)
{
    std::vector<std::string> log;
    // Raw storage keeps the memory in the test's hands after the signal's destructor has run, so
    // it can be overwritten without touching freed memory.
    alignas(Signal<int>) unsigned char storage[sizeof(Signal<int>)];
    {
        // The recorder is declared inside the block so that its destructor runs at the closing
        // brace, after the signal's memory was zeroed. That destructor is the real check: it must
        // no longer follow a link to the signal.
        Recorder a { {}, &log, "a" };
        auto* s = new (storage) Signal<int>;
        s->add(&a, &Recorder::onValue);
        s->dispatch(1);
        s->~Signal();
        // What the signal's memory may hold next: a call into it through a stale link crashes.
        std::memset(storage, 0, sizeof storage);
    }
    EXPECT_EQ(log, (std::vector<std::string> { "a:1" }));
}

TEST(Signal, ConnectionListensWhileItLives)
{
    Signal<int> s;
    int sum = 0;
    {
        platform::Connection c = s.connect([&](int v) { sum += v; });
        s.dispatch(2);
        // Both Connection objects are alive here, yet the value must arrive once: 2 + 3 = 5. If
        // the moved-from one still listened, the sum would be 8. The block's end disconnects, so
        // 100 is not added.
        platform::Connection moved = std::move(c);
        s.dispatch(3);
    }
    s.dispatch(100);
    EXPECT_EQ(sum, 5);
    EXPECT_EQ(s.numListeners(), 0u);
}

TEST(Signal, NestedDispatchKeepsOuterDispatchIntact)
{
    std::vector<int> seen;
    Signal<int> s;
    struct Reentrant : platform::Subscriber {
        Signal<int>* s;
        std::vector<int>* seen;
        void go(int v)
        {
            seen->push_back(v);
            // Only value 1 dispatches again, which ends the recursion. The inner dispatch runs
            // both listeners, giving 2 and 20, before the outer one goes on to its second listener
            // with 10.
            if (v == 1) {
                s->dispatch(2);
            }
        }
    } r { {}, &s, &seen };
    s.add(&r, &Reentrant::go);
    platform::Connection c = s.connect([&](int v) { seen.push_back(v * 10); });
    s.dispatch(1);
    EXPECT_EQ(seen, (std::vector<int> { 1, 2, 20, 10 }));
}

} // namespace
