#pragma once

#include "data/GameStatsStore.h"
#include "data/HelpStore.h"
#include "data/SettingsStore.h"
#include "data/StatsStore.h"
#include "data/StoreBase.h"

#include <filesystem>
#include <memory>

namespace zorvath {

// Opens the database file in the storage directory, creating it and any missing table, and
// builds the four stores on it.
class StoreManager final : public StoreBase {
public:
    StoreManager(std::filesystem::path storageDirectory, Analytics& analytics);

    // Opens the file and builds the stores, in field order. A file that is damaged or no
    // database at all is kept under a new name, reported, and replaced by a fresh one; any
    // other failure to open is passed on, and no store is built.
    void init();

    [[nodiscard]] std::filesystem::path databasePath() const { return storageDirectory_ / FILENAME; }

    std::unique_ptr<SettingsStore> settingsStore;
    std::unique_ptr<StatsStore> statsStore;
    std::unique_ptr<GameStatsStore> gameStatsStore;
    std::unique_ptr<HelpStore> helpStore;

private:
    void checkDatabase();
    [[nodiscard]] std::unique_ptr<platform::SqlDatabase> openDatabase();
    void keepJournals() const;
    void releaseJournals() const;
    void moveDamagedFileAside() const;

    std::filesystem::path storageDirectory_;
};

} // namespace zorvath
