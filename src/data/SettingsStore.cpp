/*
 * Reads settings from the cache as text and turns the sound setting into a bool and back.
 */
#include "data/SettingsStore.h"

#include "config/AppConfig.h"
#include "data/Defaults.h"
#include "data/Id.h"

namespace zorvath {

SettingsStore::SettingsStore(Analytics& analytics)
    : CachedStore(analytics, StoreTable::settings, Defaults::settings())
{
    store(Id::settingsVersion, std::string(AppConfig::version));
}

std::optional<std::string> SettingsStore::retrieve(std::string_view id) const
{
    const std::string* value = cached(id);
    if (value == nullptr)
        return std::nullopt;
    return *value;
}

bool SettingsStore::soundOn() const
{
    // An empty optional compares unequal to "1", so a missing value counts as off.
    return retrieve(Id::settingsVolume) == "1";
}

void SettingsStore::storeSoundOn(bool on)
{
    store(Id::settingsVolume, on ? "1" : "0");
}

} // namespace zorvath
