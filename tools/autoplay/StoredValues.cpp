/*
 * Copies one table into a map on construction and answers lookups from that copy, so later writes
 * to the file are not seen.
 */
#include "StoredValues.h"

#include "platform/SqlDatabase.h"
#include "platform/SqlStatement.h"

#include <charconv>

namespace zorvath::autoplay {

StoredValues::StoredValues(const std::filesystem::path& databaseFile, StoreTable table)
{
    platform::SqlDatabase database(databaseFile.string(), platform::SqlOpenMode::Update);
    // The table name is one of the fixed set of the stores.
    platform::SqlStatement rows = database.prepare("SELECT id, value FROM " + std::string(KeyValueTable::name(table)));
    while (rows.step())
        rows_[rows.text(0)] = rows.isNull(1) ? std::string() : rows.text(1);
}

std::optional<std::string> StoredValues::text(const std::string& id) const
{
    const auto found = rows_.find(id);
    if (found == rows_.end())
        return std::nullopt;
    return found->second;
}

std::optional<long long> StoredValues::number(const std::string& id) const
{
    const auto value = text(id);
    if (!value)
        return std::nullopt;
    long long result = 0;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), result);
    // The whole text must be used up: "12" gives 12, but "12a", "1.5" and an empty text give none.
    if (error != std::errc() || end != value->data() + value->size())
        return std::nullopt;
    return result;
}

} // namespace zorvath::autoplay
