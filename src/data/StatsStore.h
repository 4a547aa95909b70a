#pragma once

#include "data/IntegerStore.h"

namespace zorvath {

// The lifetime statistics (table `stats`).
class StatsStore final : public IntegerStore {
public:
    explicit StatsStore(Analytics& analytics)
        : IntegerStore(analytics, StoreTable::stats, Defaults::stats())
    { }

    [[nodiscard]] int retrieve(std::string_view id) const { return cachedValue(id); }
    void store(std::string_view id, int value) { storeValue(id, value); }
    // Whether the value was larger and so stored.
    bool storeIfLarger(std::string_view id, int value) { return storeValueIfLarger(id, value); }
    int increment(std::string_view id) { return addToValue(id, 1); }
    int add(std::string_view id, int amount) { return addToValue(id, amount); }
    void resetAll() { resetAllValues(); }
};

} // namespace zorvath
