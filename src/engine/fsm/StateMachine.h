#pragma once

#include "engine/fsm/State.h"
#include "engine/fsm/StateType.h"
#include "platform/Signal.h"

#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// The qualified names of the state left and the state entered ("null" for none).
struct StateChange {
    std::string_view previous;
    std::string_view current;
};

// Runs one state at a time, keeping one object per state class (keyed by its most-derived type).
// Changes run at once and nest: a change asked for inside `enter` or `update` completes before
// the asking call goes on. There is no queue and no transition table.
class StateMachine : public platform::Subscriber {
public:
    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // Registers each object under its own type; a later object of a type replaces an earlier one.
    template <typename... S> void primeStates(std::shared_ptr<S>... states) { (prime(std::move(states)), ...); }
    // Unregisters each object that is the one registered for its type; other entries stay.
    template <typename... S> void removeStates(const S&... states) { (remove(states), ...); }

    void changeState(const StateType& type);
    template <typename S> void changeState() { changeState(StateType::of<S>()); }
    void changeStateInstance(std::shared_ptr<State> state);

    void setNextState(const StateType& type);
    template <typename S> void setNextState() { setNextState(StateType::of<S>()); }
    void goToPreviousState();
    void goToNextState();

    // A tick listener: passes the seconds to the current state.
    void update(double seconds);

    [[nodiscard]] State* currentState() const { return current_.get(); }
    [[nodiscard]] State* previousState() const { return previous_.get(); }
    [[nodiscard]] State* nextState() const { return next_.get(); }

    // Whether the current state's most-derived type is exactly `S`.
    template <typename S> [[nodiscard]] bool currentIs() const
    {
        return current_ != nullptr && typeid(*current_) == typeid(S);
    }
    // The current state's qualified name, or "null" when there is none.
    [[nodiscard]] std::string_view currentStateName() const;

    // Sent at every change, after the old state's exit and before the new state's enter, so
    // nested changes are heard in the order they happen. For traces and tests.
    platform::Signal<const StateChange&> stateChanged;

private:
    void prime(std::shared_ptr<State> state);
    void remove(const State& state);
    [[nodiscard]] std::shared_ptr<State> stateFor(const StateType& type);
    void performChange(std::shared_ptr<State> target);
    // A state dropped by the machine may still be running the code that dropped it (the splash
    // unregisters itself in its own exit), so it is freed only at the next update.
    void retire(std::shared_ptr<State> state);

    std::unordered_map<std::type_index, std::shared_ptr<State>> states_;
    std::shared_ptr<State> current_;
    std::shared_ptr<State> previous_;
    std::shared_ptr<State> next_;
    std::vector<std::shared_ptr<State>> retired_;
};

} // namespace engine
