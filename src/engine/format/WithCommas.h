#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Decimal digits with a comma between groups of three, counted from the right: 1,000.
[[nodiscard]] std::string withCommas(std::uint32_t value);

} // namespace engine
