#pragma once

#include <map>
#include <string_view>

namespace zorvath {

// The default row of every id, one map per table, inserted by the stores when a row is missing.
class Defaults {
public:
    Defaults() = delete;

    using TextMap = std::map<std::string_view, std::string_view>;
    using IntMap = std::map<std::string_view, int>;

    [[nodiscard]] static const TextMap& settings();
    [[nodiscard]] static const IntMap& help();
    [[nodiscard]] static const IntMap& stats();
    // The map of table `currentGame`.
    [[nodiscard]] static const IntMap& gameStats();
};

} // namespace zorvath
