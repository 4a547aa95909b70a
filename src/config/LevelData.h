#pragma once

#include "config/Level.h"

#include <map>
#include <span>

namespace zorvath {

// The level types by id, the delivery lists they bowl from and the groups from which a game's
// level sequence is drawn. Lists and groups are recognised by identity (their address).
class LevelData {
public:
    LevelData() = delete;

    static const std::span<const int> DELIVERIES_BASEBALL;

    // Built once, on first use, in table order.
    [[nodiscard]] static const std::map<int, Level>& LEVEL_TYPES();
    // The level type with that id, or none.
    [[nodiscard]] static const Level* findLevelType(int typeId);

    // A group lists level-type ids; an id listed k times is drawn k times as often.
    static const std::span<const int> STANDARD_LEVEL_GROUP_A;
    static const std::span<const int> STANDARD_LEVEL_GROUP_B;
    static const std::span<const int> STANDARD_LEVEL_GROUP_C;
    static const std::span<const int> STANDARD_LEVEL_GROUP_D;
    static const std::span<const int> STANDARD_LEVEL_GROUP_E;
    static const std::span<const int> STANDARD_LEVEL_GROUP_F;
    static const std::span<const int> STANDARD_LEVEL_GROUP_G;
    static const std::span<const int> SPECIAL_LEVEL_GROUP_N;
    static const std::span<const int> SPECIAL_LEVEL_GROUP_O;
    static const std::span<const int> SPECIAL_LEVEL_GROUP_P;
    static const std::span<const int> SPECIAL_LEVEL_GROUP_Q;
    static const std::span<const int> SPECIAL_LEVEL_GROUP_R;
    static const std::span<const int> SPECIAL_LEVEL_GROUP_S;
    static const std::span<const int> SPECIAL_LEVEL_GROUP_T;
    static const std::span<const int> SPECIAL_LEVEL_GROUP_U;
};

} // namespace zorvath
