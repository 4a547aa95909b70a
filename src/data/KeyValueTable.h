#pragma once

#include "platform/SqlStatement.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zorvath {

enum class StoreTable { settings, help, stats, currentGame };

// The statements of one key-value table on the shared connection. Table names come from a
// closed set of literals; ids and values only ever reach SQL as bound parameters. Every
// operation throws platform::Error on failure, and a statement that could not be prepared (a
// missing table) is prepared again at its next use.
class KeyValueTable {
public:
    explicit KeyValueTable(StoreTable table)
        : table_(table)
    { }

    [[nodiscard]] static std::string_view name(StoreTable table);
    [[nodiscard]] StoreTable table() const { return table_; }
    // The SQL that creates the table when it does not exist.
    [[nodiscard]] static std::string createSql(StoreTable table);

    // Prepares the update and the read of all rows ahead of their first use.
    void prepare();
    void prepareInsert() { static_cast<void>(insertStatement()); }

    // Calls `row` with each row's id and the statement positioned on it (value in column 1).
    void readAll(const std::function<void(const std::string& id, const platform::SqlStatement& row)>& row);

    // Writes the value of `id`, adding the row when the table has none for it.
    void write(std::string_view id, const std::string& value);
    void write(std::string_view id, std::int64_t value);
    void insert(std::string_view id, const std::string& value);
    void insert(std::string_view id, std::int64_t value);
    // Sets every value of the table to 0.
    void resetAll();

private:
    template <typename Value> void writeValue(std::string_view id, const Value& value);
    template <typename Value> void insertValue(std::string_view id, const Value& value);
    [[nodiscard]] platform::SqlStatement& updateStatement();
    [[nodiscard]] platform::SqlStatement& readAllStatement();
    [[nodiscard]] platform::SqlStatement& insertStatement();
    [[nodiscard]] std::string sql(std::string_view before, std::string_view after) const;

    StoreTable table_;
    std::optional<platform::SqlStatement> update_;
    std::optional<platform::SqlStatement> readAll_;
    std::optional<platform::SqlStatement> insert_;
};

} // namespace zorvath
