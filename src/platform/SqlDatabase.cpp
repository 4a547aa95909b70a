#include "platform/SqlDatabase.h"

#include "platform/SqlError.h"

#include <sqlite3.h>

namespace platform {

namespace {

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int BUSY_TIMEOUT_MS = 1000;

} // namespace

SqlDatabase::SqlDatabase(const std::string& path, SqlOpenMode mode)
    : path_(path)
{
    const int flags = SQLITE_OPEN_READWRITE | (mode == SqlOpenMode::Create ? SQLITE_OPEN_CREATE : 0);
    const int result = sqlite3_open_v2(path.c_str(), &connection_, flags, nullptr);
    if (result != SQLITE_OK) {
        Error error = sqlError(connection_, result, "cannot open " + path);
        sqlite3_close(connection_);
        connection_ = nullptr;
        throw error;
    }
    sqlite3_extended_result_codes(connection_, 1);
    sqlite3_busy_timeout(connection_, BUSY_TIMEOUT_MS);
    try {
        // Opening reads nothing: a file that is no database would only fail at its first
        // statement. Reading the schema here makes it fail now.
        execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; SELECT count(*) FROM sqlite_master;");
        // SQLite falls back to reading only a file it may not write, and every write would then fail.
        if (sqlite3_db_readonly(connection_, "main") != 0)
            throw Error("cannot open " + path + ": the file cannot be written", SQLITE_READONLY);
    } catch (...) {
        sqlite3_close(connection_);
        connection_ = nullptr;
        throw;
    }
}

// The connection closes once the last of its statements is gone, whichever goes first.
SqlDatabase::~SqlDatabase()
{
    sqlite3_close_v2(connection_);
}

SqlStatement SqlDatabase::prepare(const std::string& sql)
{
    return SqlStatement(connection_, sql);
}

void SqlDatabase::execute(const std::string& sql)
{
    char* message = nullptr;
    const int result = sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, &message);
    if (result != SQLITE_OK) {
        const std::string text = message != nullptr ? message : sqlite3_errstr(result);
        sqlite3_free(message);
        throw Error("cannot run \"" + sql + "\": " + text, result);
    }
}

void SqlDatabase::begin()
{
    execute("BEGIN");
}

void SqlDatabase::commit()
{
    execute("COMMIT");
}

// A failed commit can leave the transaction open (a busy file), so the rollback follows it too.
void SqlDatabase::rollback() noexcept
{
    if (sqlite3_get_autocommit(connection_) == 0)
        sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqlDatabase::transaction(const std::function<void()>& work)
{
    begin();
    try {
        work();
        commit();
    } catch (...) {
        // A failed rollback must not hide the error that caused it.
        rollback();
        throw;
    }
}

void SqlDatabase::quickCheck()
{
    SqlStatement check = prepare("PRAGMA quick_check");
    std::string faults;
    while (check.step()) {
        const std::string line = check.text(0);
        if (line != "ok" && faults.empty())
            faults = line;
    }
    if (!faults.empty())
        throw Error(path_ + " is damaged: " + faults, SQLITE_CORRUPT);
}

int SqlDatabase::changes() const
{
    return sqlite3_changes(connection_);
}

} // namespace platform
