#include "data/IntegerStore.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zorvath {

namespace {

// A value beyond the range of a count (a file changed by hand, say) reads as the nearest count,
// and sums stop at the ends: wrapping round would store a wrong value over the file's own.
int clampToInt(std::int64_t value)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

IntegerStore::IntegerStore(Analytics& analytics, StoreTable table, const Defaults::IntMap& defaults)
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

int IntegerStore::cachedValue(std::string_view id) const
{
    const auto found = cache_.find(id);
    return found != cache_.end() ? found->second : 0;
}

void IntegerStore::storeValue(std::string_view id, int value)
{
    writeThrough(cache_, table_, id, value);
}

bool IntegerStore::storeValueIfLarger(std::string_view id, int value)
{
    if (!isCached(id) || value <= cachedValue(id))
        return false;
    storeValue(id, value);
    return true;
}

int IntegerStore::addToValue(std::string_view id, int amount)
{
    storeValue(id, clampToInt(static_cast<std::int64_t>(cachedValue(id)) + amount));
    return cachedValue(id);
}

void IntegerStore::resetAllValues()
{
    try {
        table_.resetAll();
    } catch (...) {
        report(std::current_exception());
        return;
    }
    primeCache();
}

void IntegerStore::primeCache()
{
    cache_.clear();
    try {
        table_.readAll([this](const std::string& id, const platform::SqlStatement& row) {
            cache_.insert_or_assign(id, clampToInt(row.integer(1)));
        });
    } catch (...) {
        report(std::current_exception());
    }
}

// A default that cannot be inserted is still cached, so the id counts from its default rather
// than from nothing, and the ids after it are still inserted.
void IntegerStore::updateDefaults(const Defaults::IntMap& defaults)
{
    primeCache();
    bool canInsert = true;
    try {
        table_.prepareInsert();
    } catch (...) {
        report(std::current_exception());
        canInsert = false;
    }
    for (const auto& [id, value] : defaults) {
        if (isCached(id))
            continue;
        if (canInsert) {
            try {
                table_.insert(id, static_cast<std::int64_t>(value));
            } catch (...) {
                report(std::current_exception());
            }
        }
        cache_.insert_or_assign(std::string(id), value);
    }
}

} // namespace zorvath
