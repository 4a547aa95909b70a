#pragma once

#include <string>
#include <string_view>

namespace zorvath {

// The lines of a stack trace that name one of this program's source files with a line number
// (".cpp:"), joined with nothing between them; the whole trace when no line qualifies.
[[nodiscard]] std::string shortenStackTrace(std::string_view trace);

} // namespace zorvath
