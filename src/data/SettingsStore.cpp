#include "data/SettingsStore.h"

#include "config/AppConfig.h"
#include "data/Defaults.h"
#include "data/Id.h"

namespace zorvath {

SettingsStore::SettingsStore(Analytics& analytics)
    : StoreBase(analytics)
{
    try {
        table_.prepare();
    } catch (...) {
        report(std::current_exception());
    }
    updateDefaults();
    store(Id::settingsVersion, std::string(AppConfig::version));
}

void SettingsStore::primeCache()
{
    cache_.clear();
    try {
        table_.readAll([this](const std::string& id, const platform::SqlStatement& row) {
            cache_.insert_or_assign(id, row.text(1));
        });
    } catch (...) {
        report(std::current_exception());
    }
}

std::optional<std::string> SettingsStore::retrieve(std::string_view id) const
{
    const auto found = cache_.find(id);
    if (found == cache_.end())
        return std::nullopt;
    return found->second;
}

void SettingsStore::store(std::string_view id, const std::string& value)
{
    writeThrough(cache_, table_, id, value);
}

bool SettingsStore::soundOn() const
{
    return retrieve(Id::settingsVolume) == "1";
}

void SettingsStore::storeSoundOn(bool on)
{
    store(Id::settingsVolume, on ? "1" : "0");
}

// As in the integer stores: a default that cannot be inserted is reported and still cached,
// and the ids after it are still inserted.
void SettingsStore::updateDefaults()
{
    primeCache();
    bool canInsert = true;
    try {
        table_.prepareInsert();
    } catch (...) {
        report(std::current_exception());
        canInsert = false;
    }
    for (const auto& [id, value] : Defaults::settings()) {
        if (cache_.find(id) != cache_.end())
            continue;
        if (canInsert) {
            try {
                table_.insert(id, std::string(value));
            } catch (...) {
                report(std::current_exception());
            }
        }
        cache_.insert_or_assign(std::string(id), std::string(value));
    }
}

} // namespace zorvath
