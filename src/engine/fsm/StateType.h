#pragma once

#include "engine/fsm/State.h"

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace engine {

// A state class as a value: it can be stored in tables, compared, and asked for a new object made
// without arguments (when the class has a default constructor).
class StateType {
public:
    template <typename S> [[nodiscard]] static StateType of()
    {
        static_assert(std::is_base_of_v<State, S>, "a state type names a State");
        if constexpr (std::is_default_constructible_v<S> && !std::is_abstract_v<S>)
            return StateType(typeid(S), [] { return std::shared_ptr<State>(std::make_shared<S>()); });
        else
            return StateType(typeid(S), nullptr);
    }

    // The most-derived type of an object, which is the key it is registered under.
    [[nodiscard]] static std::type_index of(const State& state) { return typeid(state); }

    [[nodiscard]] std::type_index id() const { return id_; }
    // A new object of the type; throws when the type has no constructor without arguments.
    [[nodiscard]] std::shared_ptr<State> create() const;

    friend bool operator==(const StateType& a, const StateType& b) { return a.id_ == b.id_; }

private:
    using Factory = std::shared_ptr<State> (*)();
    StateType(std::type_index id, Factory create)
        : id_(id)
        , create_(create)
    { }

    std::type_index id_;
    Factory create_;
};

} // namespace engine
