#pragma once

#include "data/KeyValueTable.h"
#include "data/StoreBase.h"
#include "data/ValueRanges.h"
#include "platform/Error.h"
#include "platform/SqlStatement.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <string_view>

namespace zorvath {

// How a cached value is read from its row (value in column 1) and written to its column.
template <typename Value> struct CachedColumn;

template <> struct CachedColumn<int> {
    // The row's value brought into the field's range; `fault` says what was wrong with one that
    // was not in it, or was no whole number.
    [[nodiscard]] static int read(
        StoreTable table, const std::string& id, const platform::SqlStatement& row, std::string& fault)
    {
        const ValueRange range = valueRange(table, id);
        const std::int64_t stored = row.integer(1);
        const int value = static_cast<int>(std::clamp<std::int64_t>(stored, range.min, range.max));
        if (value != stored || !row.isInteger(1)) {
            const std::string shown = row.isNull(1) ? "null" : "\"" + row.text(1) + "\"";
            fault = std::string(KeyValueTable::name(table)) + " \"" + id + "\" holds " + shown
                + ", out of its range: read as " + std::to_string(value);
        }
        return value;
    }
    [[nodiscard]] static std::int64_t column(int value) { return value; }
};

template <> struct CachedColumn<std::string> {
    [[nodiscard]] static std::string read(
        StoreTable, const std::string&, const platform::SqlStatement& row, std::string&)
    {
        return row.text(1);
    }
    [[nodiscard]] static const std::string& column(const std::string& value) { return value; }
};

// A key-value table held whole in memory: reads come from the cache, and each change is written
// to its row at once, or with the other writes of its step (StoreBase::transaction). A failed
// database step is reported and the cache goes on serving, so play goes on.
template <typename Value> class CachedStore : public StoreBase {
protected:
    // Prepares the table's statements and inserts the default of every id the table lacks.
    template <typename DefaultMap>
    CachedStore(Analytics& analytics, StoreTable table, const DefaultMap& defaults)
        : StoreBase(analytics)
        , table_(table)
    {
        try {
            table_.prepare();
        } catch (...) {
            report(std::current_exception());
        }
        updateDefaults(defaults);
    }

    // The cached value; null for an id with none.
    [[nodiscard]] const Value* cached(std::string_view id) const
    {
        const auto found = cache_.find(id);
        return found != cache_.end() ? &found->second : nullptr;
    }
    [[nodiscard]] bool isCached(std::string_view id) const { return cache_.find(id) != cache_.end(); }
    // Writes only a value that differs from the cached one.
    void storeValue(std::string_view id, const Value& value) { writeThrough(cache_, table_, id, value); }

    // Loads the cache from the table again.
    void primeCache()
    {
        cache_.clear();
        try {
            table_.readAll([this](const std::string& id, const platform::SqlStatement& row) {
                std::string fault;
                cache_.insert_or_assign(id, CachedColumn<Value>::read(table_.table(), id, row, fault));
                // Reported once: the value read is written back with the next step that commits.
                if (!fault.empty()) {
                    report(std::make_exception_ptr(platform::Error(fault)));
                    markUnsaved(id);
                }
            });
        } catch (...) {
            report(std::current_exception());
        }
    }

    [[nodiscard]] KeyValueTable& table() { return table_; }

    // Sets every cached value, each counted as written by the step under way (whose own write
    // changes all the rows at once).
    void setAllCached(const Value& value)
    {
        for (auto& [id, cachedValue] : cache_) {
            cachedValue = value;
            writeInStep(id, [] {});
        }
    }

private:
    void writeUnsaved() override { writeUnsavedValues(cache_, table_); }

    // A default that cannot be inserted is still cached, so the id starts from its default
    // rather than from nothing, and the ids after it are still inserted.
    template <typename DefaultMap> void updateDefaults(const DefaultMap& defaults)
    {
        primeCache();
        bool canInsert = true;
        try {
            table_.prepareInsert();
        } catch (...) {
            report(std::current_exception());
            canInsert = false;
        }
        for (const auto& [id, defaultValue] : defaults) {
            if (isCached(id))
                continue;
            const Value value(defaultValue);
            if (canInsert) {
                try {
                    table_.insert(id, CachedColumn<Value>::column(value));
                } catch (...) {
                    report(std::current_exception());
                }
            }
            cache_.insert_or_assign(std::string(id), value);
        }
    }

    KeyValueTable table_;
    std::map<std::string, Value, std::less<>> cache_;
};

} // namespace zorvath
