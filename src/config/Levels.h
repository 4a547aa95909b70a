#pragma once

#include "config/Level.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace zorvath {

class RandomSource;

// The level sequence of the running application: one level type per level, drawn from a fixed
// order of level groups when a game starts, with the last entries drawn afresh as play goes past
// the end of the list.
class Levels {
public:
    Levels() = delete;

    static constexpr int LEVEL_REPEAT_BACK = 4;
    static constexpr std::size_t LEVEL_COUNT = 26;
    // Entry k of the list is always drawn from group k.
    static const std::array<const std::span<const int>*, LEVEL_COUNT> LEVEL_GROUPS;

    // Draws a new list of 26 level types, replacing the old one.
    static void generateNewLevels(RandomSource& random);
    // The level type of level n (from 1). Draws a list first when there is none; past the end
    // the last four entries repeat, drawn afresh each time level 27 + 4k starts them over.
    [[nodiscard]] static const Level& getLevel(int n, RandomSource& random);
    // The level type with the stored id, or that of level n when the id names none.
    [[nodiscard]] static const Level& getLevelByTypeId(int typeId, int n, RandomSource& random);

    // The current list, entry 1 first; empty before the first draw.
    [[nodiscard]] static const std::vector<const Level*>& levels();
    // Forgets the list and the chosen level type, as at application start.
    static void reset();

    // A seam for tests: while a type is chosen, every draw (a new list and each fresh draw past
    // its end) gives that one level type, so any type can be played from level 1. Throws
    // std::invalid_argument for an id that names no level type; `std::nullopt` goes back to the
    // groups.
    static void fillWith(std::optional<int> typeId);
    [[nodiscard]] static std::optional<int> chosenType();
};

} // namespace zorvath
