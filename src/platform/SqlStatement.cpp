/*
 * Wraps one SQLite statement from compiling to finalizing, turning failures into `Error`. Binding
 * looks up a parameter by name, rewinds the statement and marks the parameter in `bound_`; `step`
 * checks those marks before a run begins. `running_` is true only while the statement stands on a
 * row, and the column readers depend on it: off a row they give null, empty text or 0. A finished
 * or failed step rewinds the statement, so it can run again.
 */
#include "platform/SqlStatement.h"

#include "platform/SqlError.h"

#include <sqlite3.h>

#include <utility>

namespace platform {

SqlStatement::SqlStatement(sqlite3* connection, const std::string& sql)
    : connection_(connection)
    , sql_(sql)
{
    // The length counts the terminating zero, which spares SQLite a copy of the text. No tail is
    // asked for, so just the first statement in `sql` is compiled.
    const int result
        = sqlite3_prepare_v2(connection_, sql.c_str(), static_cast<int>(sql.size() + 1), &statement_, nullptr);
    if (result != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
        throw sqlError(connection_, result, "cannot prepare \"" + sql + "\"");
    }
    // SQLite reports success with no statement when the text is empty or holds only comments.
    if (statement_ == nullptr)
        throw Error("no statement in \"" + sql + "\"", SQLITE_MISUSE);
    // SQLite numbers parameters from 1, so the mark of parameter 1 is `bound_[0]`.
    bound_.assign(static_cast<std::size_t>(sqlite3_bind_parameter_count(statement_)), false);
}

// Taking the pointers out of `other` leaves a single owner to finalize the statement; the emptied
// one throws on bind or step.
SqlStatement::SqlStatement(SqlStatement&& other) noexcept
    : connection_(std::exchange(other.connection_, nullptr))
    , statement_(std::exchange(other.statement_, nullptr))
    , sql_(std::move(other.sql_))
    , bound_(std::move(other.bound_))
    , running_(std::exchange(other.running_, false))
{ }

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept
{
    // Without this test, assigning a statement to itself would finalize the one it is meant to
    // keep.
    if (this != &other) {
        finalize();
        connection_ = std::exchange(other.connection_, nullptr);
        statement_ = std::exchange(other.statement_, nullptr);
        sql_ = std::move(other.sql_);
        bound_ = std::move(other.bound_);
        running_ = std::exchange(other.running_, false);
    }
    return *this;
}

SqlStatement::~SqlStatement()
{
    finalize();
}

void SqlStatement::finalize()
{
    if (statement_ != nullptr)
        sqlite3_finalize(statement_);
    statement_ = nullptr;
}

int SqlStatement::parameterIndex(const std::string& name) const
{
    if (statement_ == nullptr)
        throw Error("statement was moved from", SQLITE_MISUSE);
    const int index = sqlite3_bind_parameter_index(statement_, name.c_str());
    if (index == 0)
        throw Error("no parameter " + name + " in \"" + sql_ + "\"", SQLITE_RANGE);
    return index;
}

void SqlStatement::checkBind(int result)
{
    if (result != SQLITE_OK)
        throw sqlError(connection_, result, "cannot bind a parameter of \"" + sql_ + "\"");
}

void SqlStatement::bind(const std::string& name, const std::string& text)
{
    const int index = parameterIndex(name);
    // SQLite refuses to bind while a statement is part way through its rows. The name is looked up
    // first, so an unknown one throws without losing the current row.
    reset();
    // SQLITE_TRANSIENT makes SQLite copy the bytes before returning, so `text` need not outlive
    // the call.
    checkBind(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    bound_[static_cast<std::size_t>(index - 1)] = true;
}

void SqlStatement::bind(const std::string& name, std::int64_t value)
{
    const int index = parameterIndex(name);
    reset();
    checkBind(sqlite3_bind_int64(statement_, index, value));
    bound_[static_cast<std::size_t>(index - 1)] = true;
}

void SqlStatement::bindNull(const std::string& name)
{
    const int index = parameterIndex(name);
    reset();
    checkBind(sqlite3_bind_null(statement_, index));
    bound_[static_cast<std::size_t>(index - 1)] = true;
}

bool SqlStatement::step()
{
    if (statement_ == nullptr)
        throw Error("statement was moved from", SQLITE_MISUSE);
    // Checked at the start of a run, not at each row. A reset keeps both SQLite's bindings and
    // these marks, so a second run needs only the values that change.
    if (!running_) {
        for (std::size_t i = 0; i < bound_.size(); ++i) {
            if (!bound_[i]) {
                const char* name = sqlite3_bind_parameter_name(statement_, static_cast<int>(i + 1));
                throw Error(
                    std::string("parameter ") + (name != nullptr ? name : "?") + " of \"" + sql_ + "\" is not bound",
                    SQLITE_MISUSE);
            }
        }
    }
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        running_ = true;
        return true;
    }
    if (result == SQLITE_DONE) {
        reset();
        return false;
    }
    // The error is read from the connection before the reset makes another call on it.
    Error error = sqlError(connection_, result, "cannot run \"" + sql_ + "\"");
    reset();
    throw error;
}

int SqlStatement::run()
{
    while (step()) { }
    // The count belongs to the connection, not the statement, so it is read before another write
    // can replace it.
    return sqlite3_changes(connection_);
}

void SqlStatement::reset()
{
    // The result of reset repeats the last step's error, which step has already reported.
    if (statement_ != nullptr)
        sqlite3_reset(statement_);
    running_ = false;
}

int SqlStatement::columnCount() const
{
    return statement_ != nullptr ? sqlite3_column_count(statement_) : 0;
}

bool SqlStatement::isNull(int column) const
{
    return !running_ || sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

bool SqlStatement::isInteger(int column) const
{
    return running_ && sqlite3_column_type(statement_, column) == SQLITE_INTEGER;
}

std::string SqlStatement::text(int column) const
{
    if (!running_)
        return {};
    // The text is fetched before its size: the fetch may convert the value, and the byte count
    // must be that of the converted text. Using the count also keeps zero bytes inside the text.
    const auto* bytes = sqlite3_column_text(statement_, column);
    if (bytes == nullptr)
        return {};
    return std::string(
        reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

std::int64_t SqlStatement::integer(int column) const
{
    return running_ ? sqlite3_column_int64(statement_, column) : 0;
}

} // namespace platform
