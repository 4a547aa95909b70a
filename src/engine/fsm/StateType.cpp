/*
 * Makes state objects through the factory a StateType carries.
 */
#include "engine/fsm/StateType.h"

#include "platform/Error.h"

#include <string>

namespace engine {

std::shared_ptr<State> StateType::create() const
{
    // Null for abstract classes and those without a default constructor.
    if (create_ == nullptr)
        throw platform::Error(std::string("State type ") + id_.name() + " cannot be made without arguments");
    return create_();
}

} // namespace engine
