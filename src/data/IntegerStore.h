#pragma once

#include "data/CachedStore.h"
#include "data/Defaults.h"

#include <string_view>

namespace zorvath {

// A table of integer values (counts and flags) held whole in memory.
class IntegerStore : public CachedStore<int> {
protected:
    IntegerStore(Analytics& analytics, StoreTable table, const Defaults::IntMap& defaults)
        : CachedStore(analytics, table, defaults)
    { }

    // The cached value; 0 for an id with none.
    [[nodiscard]] int cachedValue(std::string_view id) const;
    // True when the value was larger than the cached one and so was stored.
    bool storeValueIfLarger(std::string_view id, int value);
    // The new cached value, also when the write failed.
    int addToValue(std::string_view id, int amount);
    void resetAllValues();
};

} // namespace zorvath
