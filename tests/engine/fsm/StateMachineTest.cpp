/*
 * Checks how StateMachine switches between states, which objects it uses for them and how long it
 * keeps them. A change runs at once: exit on the old state, the stateChanged signal, then enter on
 * the new one, so a change asked for inside a state's own call runs nested in that call. Most
 * tests use Recording states, which write to a journal that the fixture points at its own vector,
 * and compare whole call orders. The others look at lookup by type, creation on demand, removal
 * and lifetime.
 */
#include "engine/fsm/StateMachine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::State;
using engine::StateMachine;
using engine::StateType;

// Not owned. The fixture sets it for the length of one test, and states write nothing while it is
// null.
std::vector<std::string>* journal = nullptr;

// Records its calls in the shared journal; hooks let a test act from inside a call.
class Recording : public State {
public:
    void enter() override
    {
        note("enter");
        if (onEnter)
            onEnter();
        // Written after the hook, so a change made inside the hook is journalled in full before
        // this entry. A hook that throws leaves it out.
        note("enter-rest");
    }
    void exit() override
    {
        note("exit");
        if (onExit)
            onExit();
    }
    void update(double seconds) override
    {
        // std::to_string prints six decimals, so 0.25 is journalled as "update 0.250000".
        note("update " + std::to_string(seconds));
        if (onUpdate)
            onUpdate();
        note("update-rest");
    }

    std::function<void()> onEnter;
    std::function<void()> onExit;
    std::function<void()> onUpdate;

protected:
    void note(const std::string& what)
    {
        if (journal != nullptr)
            journal->push_back(std::string(qualifiedName()) + " " + what);
    }
};

class A : public Recording {
public:
    [[nodiscard]] std::string_view qualifiedName() const override { return "A"; }
};
class B : public Recording {
public:
    [[nodiscard]] std::string_view qualifiedName() const override { return "B"; }
};
class DerivedA : public A {
public:
    [[nodiscard]] std::string_view qualifiedName() const override { return "DerivedA"; }
};

// Counts live objects so a test can see when the machine frees one.
class Counted : public State {
public:
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    [[nodiscard]] std::string_view qualifiedName() const override { return "Counted"; }
    // Shared by all tests in the program, so a test that counts sets it to 0 first.
    static inline int alive = 0;
};

// Made only with arguments, so the machine cannot create it.
class NeedsArgument : public State {
public:
    explicit NeedsArgument(int) { }
    [[nodiscard]] std::string_view qualifiedName() const override { return "NeedsArgument"; }
};

class StateMachineTest : public testing::Test {
protected:
    void SetUp() override { journal = &calls; }
    void TearDown() override { journal = nullptr; }

    std::vector<std::string> calls;
    StateMachine machine;
    // The fixture shares ownership of both states, so their addresses stay valid for comparison
    // even after the machine has let go of them.
    std::shared_ptr<A> a = std::make_shared<A>();
    std::shared_ptr<B> b = std::make_shared<B>();
};

TEST_F(StateMachineTest, FirstChangeEntersWithoutExit)
{
    machine.primeStates(a, b);
    EXPECT_EQ(machine.currentState(), nullptr);
    // Having no state is reported as the text "null", which also appears as the previous name in
    // the first stateChanged.
    EXPECT_EQ(machine.currentStateName(), "null");

    machine.changeState<A>();

    EXPECT_EQ(calls, (std::vector<std::string> { "A enter", "A enter-rest" }));
    EXPECT_EQ(machine.currentState(), a.get());
    EXPECT_EQ(machine.previousState(), nullptr);
    EXPECT_EQ(machine.currentStateName(), "A");
}

TEST_F(StateMachineTest, ChangeToOwnTypeReentersSameObject)
{
    machine.primeStates(a);
    machine.changeState<A>();
    calls.clear();

    machine.changeState<A>();

    // A change to the type already in force is not skipped: the same object is left and entered
    // again, and becomes its own previous state.
    EXPECT_EQ(calls, (std::vector<std::string> { "A exit", "A enter", "A enter-rest" }));
    EXPECT_EQ(machine.currentState(), a.get());
    EXPECT_EQ(machine.previousState(), a.get());
}

TEST_F(StateMachineTest, ChangeInsideEnterRunsNested)
{
    machine.primeStates(a, b);
    // The new state is already current when its enter runs, so the nested change leaves A properly
    // and records it as the previous state.
    a->onEnter = [&] {
        EXPECT_EQ(machine.currentState(), a.get());
        machine.changeState<B>();
    };
    b->onEnter = [&] { EXPECT_EQ(machine.previousState(), a.get()); };

    machine.changeState<A>();

    // B is entered completely before A's enter gets to its last line, and the outer change does
    // not put A back as current when it returns.
    EXPECT_EQ(calls, (std::vector<std::string> { "A enter", "A exit", "B enter", "B enter-rest", "A enter-rest" }));
    EXPECT_EQ(machine.currentState(), b.get());
    EXPECT_EQ(machine.previousState(), a.get());
}

TEST_F(StateMachineTest, ChangeInsideUpdateEntersAtOnceAndUpdatesNextTime)
{
    machine.primeStates(a, b);
    machine.changeState<A>();
    a->onUpdate = [&] { machine.changeState<B>(); };
    calls.clear();

    machine.update(0.25);
    // B is entered within this update but not updated by it; its first update comes with the next
    // call.
    EXPECT_EQ(calls,
        (std::vector<std::string> { "A update 0.250000", "A exit", "B enter", "B enter-rest", "A update-rest" }));

    calls.clear();
    machine.update(0.5);
    EXPECT_EQ(calls, (std::vector<std::string> { "B update 0.500000", "B update-rest" }));
}

TEST_F(StateMachineTest, ExitSeesOldStateAsCurrent)
{
    machine.primeStates(a, b);
    machine.changeState<A>();
    // The current state moves on only after exit has returned.
    a->onExit = [&] { EXPECT_EQ(machine.currentState(), a.get()); };
    machine.changeState<B>();
    EXPECT_EQ(machine.currentState(), b.get());
}

TEST_F(StateMachineTest, UpdateWithoutStateDoesNothing)
{
    machine.update(1);
    machine.goToPreviousState();
    machine.goToNextState();
    EXPECT_EQ(machine.currentState(), nullptr);
}

TEST_F(StateMachineTest, UnregisteredTypeIsCreatedOnceAndKept)
{
    Counted::alive = 0;
    machine.primeStates(a);
    machine.changeState<Counted>();
    State* made = machine.currentState();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(machine.currentIs<Counted>());

    machine.changeState<A>();
    // The second change to A makes A the previous state too, so Counted is neither current nor
    // previous and only the machine's registration keeps it alive.
    machine.changeState<A>();
    machine.changeState<Counted>();

    EXPECT_EQ(machine.currentState(), made);
    EXPECT_EQ(Counted::alive, 1);
}

TEST_F(StateMachineTest, TypeWithoutDefaultConstructorCannotBeCreated)
{
    // The failure comes before the current state is touched. Once an instance made elsewhere is
    // primed, the same change works.
    EXPECT_THROW(machine.changeState<NeedsArgument>(), std::exception);
    EXPECT_EQ(machine.currentState(), nullptr);

    machine.primeStates(std::make_shared<NeedsArgument>(3));
    machine.changeState<NeedsArgument>();
    EXPECT_TRUE(machine.currentIs<NeedsArgument>());
}

TEST_F(StateMachineTest, LaterPrimeWinsAndRemoveNeedsThatVeryObject)
{
    auto first = std::make_shared<A>();
    auto second = std::make_shared<A>();
    machine.primeStates(first, second);

    // Both objects have the same type, and second has replaced first. Removing first must
    // therefore leave the registration of second alone.
    machine.removeStates(*first);
    machine.changeState<A>();
    EXPECT_EQ(machine.currentState(), second.get());

    machine.removeStates(*second);
    machine.changeState<B>();
    // No A is registered any more, so the machine makes a new one. The two local pointers keep the
    // old objects alive, so the new one cannot share an address with either.
    machine.changeState<A>();
    EXPECT_NE(machine.currentState(), first.get());
    EXPECT_NE(machine.currentState(), second.get());
    EXPECT_TRUE(machine.currentIs<A>());
}

TEST_F(StateMachineTest, RemovedCurrentStateIsLeftNormally)
{
    machine.primeStates(a, b);
    machine.changeState<A>();
    // Only the registration goes. The object stays current and still gets its exit at the next
    // change.
    machine.removeStates(*a);
    EXPECT_EQ(machine.currentState(), a.get());

    calls.clear();
    machine.changeState<B>();
    EXPECT_EQ(calls.front(), "A exit");
}

TEST_F(StateMachineTest, StatesAreKeyedByMostDerivedType)
{
    auto derived = std::make_shared<DerivedA>();
    // The cast changes the pointer's static type only. The machine files the state under the type
    // of the object itself, so asking for A makes a separate object.
    machine.primeStates(std::static_pointer_cast<A>(derived));

    machine.changeState<A>();
    EXPECT_NE(machine.currentState(), derived.get());
    EXPECT_TRUE(machine.currentIs<A>());

    machine.changeState<DerivedA>();
    EXPECT_EQ(machine.currentState(), derived.get());
    // currentIs wants the exact type: a current DerivedA does not count as an A.
    EXPECT_FALSE(machine.currentIs<A>());
}

TEST_F(StateMachineTest, PreviousAndNextStates)
{
    machine.primeStates(a, b);
    machine.changeState<A>();
    machine.changeState<B>();

    machine.goToPreviousState();
    EXPECT_EQ(machine.currentState(), a.get());
    // Going back also records the state being left, so repeated calls swap between two states: B
    // to A, then A to B.
    machine.goToPreviousState();
    EXPECT_EQ(machine.currentState(), b.get());

    // Naming the next state changes nothing yet. It also stays set after it has been used, so the
    // second goToNextState enters A again.
    machine.setNextState<A>();
    EXPECT_EQ(machine.nextState(), a.get());
    EXPECT_EQ(machine.currentState(), b.get());
    machine.goToNextState();
    calls.clear();
    machine.goToNextState();
    EXPECT_EQ(calls, (std::vector<std::string> { "A exit", "A enter", "A enter-rest" }));
    EXPECT_EQ(machine.nextState(), a.get());
}

TEST_F(StateMachineTest, ChangeStateInstanceRegistersIt)
{
    auto other = std::make_shared<A>();
    machine.changeStateInstance(other);
    machine.changeState<B>();
    machine.changeState<A>();
    EXPECT_EQ(machine.currentState(), other.get());
}

TEST_F(StateMachineTest, StateTypesAreValues)
{
    // A StateType can be stored and handed to changeState later, where the type is not known at
    // compile time.
    const StateType entry = StateType::of<A>();
    EXPECT_EQ(entry, StateType::of<A>());
    EXPECT_FALSE(entry == StateType::of<B>());
    machine.primeStates(a);
    machine.changeState(entry);
    EXPECT_EQ(machine.currentState(), a.get());
}

// A state that unregisters itself in its exit and then finishes a signal dispatch of its own,
// the way the splash does: it must outlive the change it caused.
class SelfRemoving : public State {
public:
    explicit SelfRemoving(StateMachine& machine)
        : machine_(machine)
    {
        ++alive;
    }
    ~SelfRemoving() override { --alive; }
    void exit() override { machine_.removeStates(*this); }
    [[nodiscard]] std::string_view qualifiedName() const override { return "SelfRemoving"; }

    // Asks for a change to A, then B, then touches its own fields.
    void finish()
    {
        // Leaving this state runs its exit, which unregisters it. The change to B then takes it
        // out of the previous place as well, yet the write below still needs the object.
        machine_.changeState<A>();
        machine_.changeState<B>();
        finished = true;
    }

    bool finished { false };
    static inline int alive = 0;

private:
    StateMachine& machine_;
};

TEST_F(StateMachineTest, StateRemovingItselfLivesUntilTheNextUpdate)
{
    SelfRemoving::alive = 0;
    // The test keeps no shared pointer, so the machine alone decides how long this object lives.
    machine.primeStates(std::make_shared<SelfRemoving>(machine), a, b);
    machine.changeState<SelfRemoving>();
    auto* splash = dynamic_cast<SelfRemoving*>(machine.currentState());
    ASSERT_NE(splash, nullptr);

    splash->finish();
    EXPECT_TRUE(splash->finished);
    EXPECT_EQ(SelfRemoving::alive, 1);

    // A state that was left and unregistered is released here, when none of its own functions is
    // still running.
    machine.update(0.125);
    EXPECT_EQ(SelfRemoving::alive, 0);
}

TEST_F(StateMachineTest, ErrorsInStatesReachTheCaller)
{
    machine.primeStates(a, b);
    a->onEnter = [] { throw std::runtime_error("in enter"); };
    EXPECT_THROW(machine.changeState<A>(), std::runtime_error);
    // A was made current before its enter threw, so it stays current and the machine can still
    // change away from it.
    EXPECT_EQ(machine.currentState(), a.get());
    machine.changeState<B>();
    EXPECT_EQ(machine.currentState(), b.get());
}

} // namespace

TEST_F(StateMachineTest, StateChangedCarriesBothNamesBetweenExitAndEnterInOrderOfChanges)
{
    machine.primeStates(a, b);
    const platform::Connection heard = machine.stateChanged.connect([this](const engine::StateChange& change) {
        calls.push_back("changed " + std::string(change.previous) + ">" + std::string(change.current));
    });
    a->onEnter = [this] { machine.changeState<B>(); };

    machine.changeState<A>();

    // The signal for A comes before A's enter, and it is that enter which asks for B. Listeners
    // therefore hear "null>A" ahead of "A>B" even though the second change is nested in the first.
    EXPECT_EQ(calls,
        (std::vector<std::string> {
            "changed null>A", "A enter", "A exit", "changed A>B", "B enter", "B enter-rest", "A enter-rest" }));
}
