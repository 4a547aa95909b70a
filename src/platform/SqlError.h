#pragma once

#include "platform/Error.h"

#include <string>

struct sqlite3;

namespace platform {

// The error of a failed SQLite call on `connection`: its extended result code and message,
// with `context` (what was being done) in front.
[[nodiscard]] Error sqlError(sqlite3* connection, int result, const std::string& context);

// Whether an error id says the file itself is damaged or is no database at all (as opposed to
// being busy, locked, unreadable, read-only or on a full disk).
[[nodiscard]] bool isDamagedDatabaseError(int errorID);

} // namespace platform
