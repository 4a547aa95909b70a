#pragma once

#include "data/CachedStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorvath {

// The player's settings (table `settings`), text values held whole in memory. Construction also
// brings the stored version up to this build's.
class SettingsStore final : public CachedStore<std::string> {
public:
    explicit SettingsStore(Analytics& analytics);

    // Loads the cache from the table again.
    using CachedStore::primeCache;
    // The cached text; none for an id with no value.
    [[nodiscard]] std::optional<std::string> retrieve(std::string_view id) const;
    // Writes only a value that differs from the cached one.
    void store(std::string_view id, const std::string& value) { storeValue(id, value); }

    // The sound setting: on only while stored as "1".
    [[nodiscard]] bool soundOn() const;
    void storeSoundOn(bool on);
};

} // namespace zorvath
