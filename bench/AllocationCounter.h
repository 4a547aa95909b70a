#pragma once

#include <cstdint>

namespace zorvath_bench {

// Every operator new of the benchmark binary so far, so a benchmark can report how many
// allocations its loop makes.
[[nodiscard]] std::uint64_t allocationCount();

} // namespace zorvath_bench
