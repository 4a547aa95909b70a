#pragma once

#include "platform/Error.h"

#include <string>

struct sqlite3;

namespace platform {

// The error of a failed SQLite call on `connection`: its extended result code and message,
// with `context` (what was being done) in front.
[[nodiscard]] Error sqlError(sqlite3* connection, int result, const std::string& context);

} // namespace platform
