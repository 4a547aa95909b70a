#pragma once

#include "engine/fsm/State.h"

namespace zorvath {

// The state that does nothing: a delivery manager with no ball in play rests in it.
class NullState final : public engine::State {
public:
    [[nodiscard]] std::string_view qualifiedName() const override { return "states.NullState"; }
};

} // namespace zorvath
