/*
 * Switches between states and keeps dropped ones alive for a while. Every change goes through
 * performChange, which exits the old state, moves the pointers, announces the change and enters
 * the new state. Objects pushed out of the registry or the previous and next slots wait in
 * retired_ until update empties it.
 */
#include "engine/fsm/StateMachine.h"

#include <utility>

namespace engine {

void StateMachine::prime(std::shared_ptr<State> state)
{
    if (state == nullptr)
        return;
    auto& slot = states_[StateType::of(*state)];
    retire(std::exchange(slot, std::move(state)));
}

void StateMachine::remove(const State& state)
{
    const auto found = states_.find(StateType::of(state));
    if (found == states_.end() || found->second.get() != &state)
        return;
    retire(std::move(found->second));
    states_.erase(found);
}

void StateMachine::changeState(const StateType& type)
{
    performChange(stateFor(type));
}

void StateMachine::changeStateInstance(std::shared_ptr<State> state)
{
    // A null state registers nothing, and the change then leaves no state current.
    prime(state);
    performChange(std::move(state));
}

void StateMachine::setNextState(const StateType& type)
{
    retire(std::exchange(next_, stateFor(type)));
}

void StateMachine::goToPreviousState()
{
    // The state left becomes the previous one, so two calls in a row return to the start.
    if (previous_ != nullptr)
        performChange(previous_);
}

void StateMachine::goToNextState()
{
    if (next_ != nullptr)
        performChange(next_);
}

void StateMachine::update(double seconds)
{
    // Emptied before the state runs, so what this update drops lasts until the next one.
    retired_.clear();
    if (current_ == nullptr)
        return;
    // Held here so a change inside the update cannot free the state that is running.
    const std::shared_ptr<State> running = current_;
    running->update(seconds);
}

std::string_view StateMachine::currentStateName() const
{
    return current_ != nullptr ? current_->qualifiedName() : std::string_view("null");
}

std::shared_ptr<State> StateMachine::stateFor(const StateType& type)
{
    const auto found = states_.find(type.id());
    if (found != states_.end())
        return found->second;
    std::shared_ptr<State> made = type.create();
    states_[type.id()] = made;
    return made;
}

void StateMachine::performChange(std::shared_ptr<State> target)
{
    const std::shared_ptr<State> leaving = current_;
    if (leaving != nullptr) {
        leaving->exit();
        leaving->listeners_.clear();
    }
    retire(std::exchange(previous_, current_));
    current_ = target;
    if (stateChanged.numListeners() > 0) {
        const std::string_view from = leaving != nullptr ? leaving->qualifiedName() : std::string_view("null");
        stateChanged.dispatch(StateChange { from, currentStateName() });
    }
    // Last, as enter may change state again and must find current_ and previous_ already set.
    if (target != nullptr)
        target->enter();
}

void StateMachine::retire(std::shared_ptr<State> state)
{
    if (state != nullptr)
        retired_.push_back(std::move(state));
}

} // namespace engine
