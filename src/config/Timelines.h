#pragma once

#include "config/BallFrame.h"

#include <array>
#include <string_view>
#include <vector>

namespace zorvath {

// The table of recorded ball paths, looked up by name: "C_" + delivery id, BlowBody, BlowSkull
// and the shot-result names. The frames are constant data, built into the program.
class Timelines {
public:
    Timelines() = delete;

    // The path of that name, or none.
    [[nodiscard]] static const BallPath* find(std::string_view name);
    // Every name of the table, in table order.
    [[nodiscard]] static const std::vector<std::string_view>& names();

    // The paths users reach by name; each is the very object that find() yields.
    static const BallPath& BlowBody;
    static const BallPath& BlowSkull;
    static const BallPath& C_1121;

private:
    struct Entry {
        std::string_view name;
        BallPath path;
    };

    static const std::array<Entry, 116> ENTRIES;
};

} // namespace zorvath
