#pragma once

#include "data/KeyValueTable.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace zorvath::autoplay {

// The rows of one table of the game's database file as the file holds them now, read through
// a connection of its own (the game's cache plays no part): id to value as text.
class StoredValues {
public:
    StoredValues(const std::filesystem::path& databaseFile, StoreTable table);

    [[nodiscard]] std::optional<std::string> text(const std::string& id) const;
    // The value as a whole number; none when the row is missing or holds no number.
    [[nodiscard]] std::optional<long long> number(const std::string& id) const;
    [[nodiscard]] std::size_t size() const { return rows_.size(); }

private:
    std::map<std::string, std::string> rows_;
};

} // namespace zorvath::autoplay
