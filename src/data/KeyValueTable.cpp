/*
 * Turns reads and writes of id-value rows into prepared SQL statements for one table. The write()
 * and insert() overloads pass text or integers to one template each, which binds the id and the
 * value and runs the statement. The update, insert and read statements are prepared on first use
 * and then kept, so the shared connection must be open by then; openConnection() throws if it is
 * not.
 */
#include "data/KeyValueTable.h"

#include "data/StoreBase.h"

namespace zorvath {

std::string_view KeyValueTable::name(StoreTable table)
{
    switch (table) {
    case StoreTable::settings:
        return "settings";
    case StoreTable::help:
        return "help";
    case StoreTable::stats:
        return "stats";
    case StoreTable::currentGame:
        return "currentGame";
    }
    // The switch covers all four enumerators, so this serves only a value cast from some other
    // number.
    return "settings";
}

std::string KeyValueTable::createSql(StoreTable table)
{
    const std::string_view valueType = table == StoreTable::settings ? "CHARACTER(50)" : "INT";
    return "CREATE TABLE IF NOT EXISTS " + std::string(name(table)) + " ( id CHARACTER(20) PRIMARY KEY, value "
        + std::string(valueType) + " )";
}

void KeyValueTable::prepare()
{
    static_cast<void>(updateStatement());
    static_cast<void>(readAllStatement());
}

void KeyValueTable::readAll(const std::function<void(const std::string& id, const platform::SqlStatement& row)>& row)
{
    platform::SqlStatement& statement = readAllStatement();
    // The statement is kept between calls, so without the reset a read cut short by a throw from
    // `row` would go on from the middle.
    statement.reset();
    while (statement.step())
        row(statement.text(0), statement);
}

void KeyValueTable::write(std::string_view id, const std::string& value)
{
    writeValue(id, value);
}

void KeyValueTable::write(std::string_view id, std::int64_t value)
{
    writeValue(id, value);
}

void KeyValueTable::insert(std::string_view id, const std::string& value)
{
    insertValue(id, value);
}

void KeyValueTable::insert(std::string_view id, std::int64_t value)
{
    insertValue(id, value);
}

void KeyValueTable::resetAll()
{
    platform::SqlStatement statement = StoreBase::openConnection().prepare(sql("UPDATE ", " SET value=0"));
    statement.run();
}

// An update that changes no row would otherwise report success and lose the value at the next
// start.
template <typename Value> void KeyValueTable::writeValue(std::string_view id, const Value& value)
{
    platform::SqlStatement& update = updateStatement();
    update.bind(":id", std::string(id));
    update.bind(":value", value);
    // SQLite counts a matched row as changed even when the value stays the same, so 0 means that
    // the id has no row.
    if (update.run() == 0)
        insertValue(id, value);
}

template <typename Value> void KeyValueTable::insertValue(std::string_view id, const Value& value)
{
    platform::SqlStatement& insert = insertStatement();
    insert.bind(":id", std::string(id));
    insert.bind(":value", value);
    insert.run();
}

platform::SqlStatement& KeyValueTable::updateStatement()
{
    if (!update_)
        update_.emplace(StoreBase::openConnection().prepare(sql("UPDATE ", " SET value=:value WHERE id=:id")));
    return *update_;
}

platform::SqlStatement& KeyValueTable::readAllStatement()
{
    if (!readAll_)
        readAll_.emplace(StoreBase::openConnection().prepare(sql("SELECT id, value FROM ", "")));
    return *readAll_;
}

platform::SqlStatement& KeyValueTable::insertStatement()
{
    if (!insert_)
        insert_.emplace(StoreBase::openConnection().prepare(sql("INSERT INTO ", " (id, value) VALUES (:id, :value)")));
    return *insert_;
}

std::string KeyValueTable::sql(std::string_view before, std::string_view after) const
{
    // The table name is joined into the text because SQL can't bind an identifier. For `stats` the
    // update becomes "UPDATE stats SET value=:value WHERE id=:id".
    return std::string(before) + std::string(name(table_)) + std::string(after);
}

} // namespace zorvath
