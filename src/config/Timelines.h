#pragma once

#include "config/BallFrame.h"

#include <string_view>
#include <vector>

namespace zorvath {

// The table of recorded ball paths, looked up by name: "C_" + delivery id, BlowBody, BlowSkull
// and the shot-result names.
class Timelines {
public:
    Timelines() = delete;

    // The path of that name, or none.
    [[nodiscard]] static const BallPath* find(std::string_view name);
    // Every name of the table, in table order.
    [[nodiscard]] static const std::vector<std::string_view>& names();
};

} // namespace zorvath
