#pragma once

#include "data/KeyValueTable.h"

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

} // namespace zorvath
