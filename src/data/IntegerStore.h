#pragma once

#include "data/Defaults.h"
#include "data/KeyValueTable.h"
#include "data/StoreBase.h"

#include <map>
#include <string>
#include <string_view>

namespace zorvath {

// A table of integer values held whole in memory: reads come from the cache, and each change
// is written to its row at once. A failed database step is reported and the cache goes on
// serving, so play goes on.
class IntegerStore : public StoreBase {
protected:
    IntegerStore(Analytics& analytics, StoreTable table, const Defaults::IntMap& defaults);

    // The cached value; 0 for an id with none.
    [[nodiscard]] int cachedValue(std::string_view id) const;
    [[nodiscard]] bool isCached(std::string_view id) const { return cache_.find(id) != cache_.end(); }
    // Writes only a value that differs from the cached one.
    void storeValue(std::string_view id, int value);
    // True when the value was larger than the cached one and so was stored.
    bool storeValueIfLarger(std::string_view id, int value);
    // The new cached value, also when the write failed.
    int addToValue(std::string_view id, int amount);
    void resetAllValues();

private:
    void primeCache();
    void updateDefaults(const Defaults::IntMap& defaults);

    KeyValueTable table_;
    std::map<std::string, int, std::less<>> cache_;
};

} // namespace zorvath
