#pragma once

#include <string>
#include <string_view>

namespace platform {

// `text` as a JSON string literal, quotes included. Control characters are escaped, so the
// result never holds a line break, and bytes that are not UTF-8 become U+FFFD.
[[nodiscard]] std::string jsonString(std::string_view text);
// `value` as a JSON number; null when it is not finite.
[[nodiscard]] std::string jsonNumber(double value);

} // namespace platform
