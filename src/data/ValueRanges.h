#pragma once

#include "data/KeyValueTable.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace zorvath {

// The values a stored integer may hold. A stored value outside them (a file changed by hand, a
// fault) is read as the nearest one inside.
struct ValueRange {
    int min;
    int max;
};

// One rule per field: counts, sums, records and scores from 0 up; help flags 0 or 1; and the
// fields of the game in progress with bounds of their own.
[[nodiscard]] ValueRange valueRange(StoreTable table, std::string_view id);

// `value` stopped at the ends of an int: counting on from a stored value at an end (a file changed
// by hand) stays there rather than wrapping round over the file's own value.
[[nodiscard]] constexpr int saturatedInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace zorvath
