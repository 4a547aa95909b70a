#pragma once

#include <cstdint>

namespace zorvath::autoplay {

// The bytes of this process resident in memory now.
[[nodiscard]] std::uint64_t residentBytes();
// The most bytes this process has had resident at once.
[[nodiscard]] std::uint64_t peakResidentBytes();

} // namespace zorvath::autoplay
