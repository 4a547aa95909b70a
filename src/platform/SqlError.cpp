/*
 * Builds the `Error` for a failed SQLite call and, from the low byte of such an id, tells a
 * damaged file from other failures.
 */
#include "platform/SqlError.h"

#include <sqlite3.h>

namespace platform {

Error sqlError(sqlite3* connection, int result, const std::string& context)
{
    int code = result;
    std::string message = sqlite3_errstr(result);
    if (connection != nullptr) {
        code = sqlite3_extended_errcode(connection);
        // The connection's code and message are used only when their primary code matches
        // `result`; otherwise they belong to another call.
        if ((code & 0xFF) != (result & 0xFF))
            code = result;
        else
            message = sqlite3_errmsg(connection);
    }
    return Error(context + ": " + message, code);
}

bool isDamagedDatabaseError(int errorID)
{
    const int primary = errorID & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

} // namespace platform
