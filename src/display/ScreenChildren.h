#pragma once

#include "platform/DisplayObjectContainer.h"
#include "platform/Error.h"

#include <string>
#include <string_view>

namespace zorvath {

// The art's child of that name and kind; art without it is a programming error.
template <typename T> T& namedChild(const platform::DisplayObjectContainer& parent, std::string_view name)
{
    if (auto* child = dynamic_cast<T*>(parent.getChildByName(name)))
        return *child;
    throw platform::Error("the art has no child " + std::string(name) + " of the kind asked for");
}

} // namespace zorvath
