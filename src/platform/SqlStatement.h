#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One prepared statement. Values only ever reach SQL through named parameters (":id"), and a
// statement refuses to run while one of its parameters has never been bound. Failures throw
// `platform::Error` with SQLite's extended result code as the id.
class SqlStatement {
public:
    SqlStatement(sqlite3* connection, const std::string& sql);
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&& other) noexcept;
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;
    ~SqlStatement();

    // Binding rewinds a statement that is part way through its rows.
    void bind(const std::string& name, const std::string& text);
    void bind(const std::string& name, const char* text) { bind(name, std::string(text)); }
    void bind(const std::string& name, std::int64_t value);
    void bind(const std::string& name, int value) { bind(name, static_cast<std::int64_t>(value)); }
    void bindNull(const std::string& name);

    // Advances to the next row: true while there is one. After the last row the statement is
    // reset, so it can run again with the same or new bindings.
    bool step();
    // Runs the statement to its end and gives the number of rows it changed.
    int run();
    void reset();

    [[nodiscard]] int columnCount() const;
    [[nodiscard]] bool isNull(int column) const;
    // Whether the column holds an integer (not text, a real number or null).
    [[nodiscard]] bool isInteger(int column) const;
    [[nodiscard]] std::string text(int column) const;
    [[nodiscard]] std::int64_t integer(int column) const;
    [[nodiscard]] const std::string& sql() const { return sql_; }

private:
    int parameterIndex(const std::string& name) const;
    void checkBind(int result);
    void finalize();

    sqlite3* connection_ { nullptr };
    sqlite3_stmt* statement_ { nullptr };
    std::string sql_;
    std::vector<bool> bound_;
    bool running_ { false };
};

} // namespace platform
