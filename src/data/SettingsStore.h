#pragma once

#include "data/KeyValueTable.h"
#include "data/StoreBase.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zorvath {

// The player's settings (table `settings`), text values held whole in memory; each change is
// written to its row at once. Construction also brings the stored version up to this build's.
class SettingsStore final : public StoreBase {
public:
    explicit SettingsStore(Analytics& analytics);

    // Loads the cache from the table again.
    void primeCache();
    // The cached text; none for an id with no value.
    [[nodiscard]] std::optional<std::string> retrieve(std::string_view id) const;
    // Writes only a value that differs from the cached one.
    void store(std::string_view id, const std::string& value);

    // The sound setting: on only while stored as "1".
    [[nodiscard]] bool soundOn() const;
    void storeSoundOn(bool on);

private:
    void updateDefaults();

    KeyValueTable table_ { StoreTable::settings };
    std::map<std::string, std::string, std::less<>> cache_;
};

} // namespace zorvath
