#pragma once

#include "data/IntegerStore.h"

namespace zorvath {

// Which help cards have been dismissed (table `help`): 1 dismissed, 0 not.
class HelpStore final : public IntegerStore {
public:
    explicit HelpStore(Analytics& analytics)
        : IntegerStore(analytics, StoreTable::help, Defaults::help())
    { }

    [[nodiscard]] bool retrieve(std::string_view id) const { return cachedValue(id) == 1; }
    void setShown(std::string_view id) { storeValue(id, 1); }
    void resetAll() { resetAllValues(); }
};

} // namespace zorvath
