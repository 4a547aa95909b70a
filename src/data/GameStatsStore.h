/*
 * Gives callers public access to the protected operations of IntegerStore, bound to one table and
 * its defaults, with reads answered from the cache.
 */
#pragma once

#include "data/IntegerStore.h"

namespace zorvath {

// The game in progress (table `currentGame`).
class GameStatsStore final : public IntegerStore {
public:
    explicit GameStatsStore(Analytics& analytics)
        : IntegerStore(analytics, StoreTable::currentGame, Defaults::gameStats())
    { }

    [[nodiscard]] int retrieve(std::string_view id) const { return cachedValue(id); }
    void store(std::string_view id, int value) { storeValue(id, value); }
    // The result of storeValueIfLarger() is dropped here, so a caller can't tell whether the value
    // was stored.
    void storeIfLarger(std::string_view id, int value) { storeValueIfLarger(id, value); }
    int increment(std::string_view id) { return addToValue(id, 1); }
    int add(std::string_view id, int amount) { return addToValue(id, amount); }
    void resetAll() { resetAllValues(); }
};

} // namespace zorvath
