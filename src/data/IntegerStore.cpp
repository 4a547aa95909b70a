/*
 * Derives compare-and-store, add and reset from the cached values, so none of them has to read the
 * database.
 */
#include "data/IntegerStore.h"

#include "data/ValueRanges.h"

#include <cstdint>

namespace zorvath {

int IntegerStore::cachedValue(std::string_view id) const
{
    const int* value = cached(id);
    return value != nullptr ? *value : 0;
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
    // The sum is taken in 64 bits because 2147483647 + 1 would overflow int before saturatedInt()
    // could see it.
    storeValue(id, saturatedInt(static_cast<std::int64_t>(cachedValue(id)) + amount));
    return cachedValue(id);
}

// One write sets every row to 0.
void IntegerStore::resetAllValues()
{
    transaction([this] {
        writeInStep({}, [this] { table().resetAll(); });
        setAllCached(0);
    });
}

} // namespace zorvath
