#pragma once

#include "platform/SqlStatement.h"

#include <functional>
#include <string>

struct sqlite3;

namespace platform {

enum class SqlOpenMode {
    // Read and write; the file must exist.
    Update,
    // Read and write; the file is created when missing.
    Create,
};

// One connection to a database file. The journal is write-ahead with `synchronous=NORMAL`: a
// commit costs tens of microseconds and survives the process being killed (only a power loss
// can take back the last commits). A file that can only be read fails to open, and a statement
// waits up to a second for another connection's lock. Every failure is a `platform::Error`
// carrying SQLite's extended result code and message.
class SqlDatabase {
public:
    SqlDatabase(const std::string& path, SqlOpenMode mode);
    SqlDatabase(const SqlDatabase&) = delete;
    SqlDatabase& operator=(const SqlDatabase&) = delete;
    ~SqlDatabase();

    [[nodiscard]] SqlStatement prepare(const std::string& sql);
    // Runs SQL that takes no parameters (schema, pragmas); several statements may follow each other.
    void execute(const std::string& sql);
    void begin();
    void commit();
    // Undoes the open transaction, if any; never fails.
    void rollback() noexcept;
    // Runs `work` inside one transaction: committed when it returns, rolled back when it throws.
    void transaction(const std::function<void()>& work);

    // Checks the structure of every page (not the match of indexes to their tables); a fault
    // throws an error with the id SQLITE_CORRUPT naming the first one.
    void quickCheck();

    [[nodiscard]] int changes() const;
    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] sqlite3* handle() const { return connection_; }

private:
    sqlite3* connection_ { nullptr };
    std::string path_;
};

} // namespace platform
