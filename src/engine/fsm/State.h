#pragma once

#include "engine/fsm/Listeners.h"

#include <string_view>

namespace engine {

// One step of a flow run by a StateMachine. A state object is made once and entered many times,
// so `enter` sets up everything a visit uses; the listeners a visit adds go in `listeners_`,
// which the machine clears once `exit` has run (a state clears it earlier where its exit must
// not hear them).
class State {
public:
    virtual ~State() = default;

    virtual void enter() { }
    virtual void exit() { }
    virtual void update(double /*seconds*/) { }

    // A fixed name that error reports use to say where the game was, e.g. "states.game.InitDelivery".
    [[nodiscard]] virtual std::string_view qualifiedName() const = 0;

protected:
    Listeners listeners_;

private:
    friend class StateMachine;
};

} // namespace engine
