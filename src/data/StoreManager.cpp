#include "data/StoreManager.h"

#include "platform/Error.h"
#include "platform/SqlError.h"

#include <chrono>
#include <ctime>
#include <string>
#include <system_error>

namespace zorvath {

namespace {

constexpr const char* JOURNALS[] = { "-wal", "-shm" };
constexpr const char* KEPT = ".kept";
constexpr StoreTable TABLES[] = { StoreTable::settings, StoreTable::help, StoreTable::stats, StoreTable::currentGame };

bool isDamagedFile(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const platform::Error& e) {
        return platform::isDamagedDatabaseError(e.errorID());
    } catch (...) {
        return false;
    }
}

std::string timeStamp()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc {};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

} // namespace

StoreManager::StoreManager(std::filesystem::path storageDirectory, Analytics& analytics)
    : StoreBase(analytics)
    , storageDirectory_(std::move(storageDirectory))
{ }

void StoreManager::init()
{
    checkDatabase();
    settingsStore = std::make_unique<SettingsStore>(analytics());
    statsStore = std::make_unique<StatsStore>(analytics());
    gameStatsStore = std::make_unique<GameStatsStore>(analytics());
    helpStore = std::make_unique<HelpStore>(analytics());
}

void StoreManager::checkDatabase()
{
    resetConnection();
    keepJournals();
    try {
        setConnection(openDatabase());
        releaseJournals();
        return;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (!isDamagedFile(error)) {
            releaseJournals();
            throw;
        }
        report(error);
    }
    moveDamagedFileAside();
    setConnection(openDatabase());
}

// Every table is created when it is missing, at every open: a file whose creation stopped part
// way is completed rather than left without tables for ever.
std::unique_ptr<platform::SqlDatabase> StoreManager::openDatabase()
{
    auto database = std::make_unique<platform::SqlDatabase>(databasePath().string(), platform::SqlOpenMode::Create);
    // A damaged page that no read at start-up reaches would otherwise go unseen until play hits it.
    database->quickCheck();
    for (const StoreTable table : TABLES) {
        try {
            database->execute(KeyValueTable::createSql(table));
        } catch (...) {
            if (isDamagedFile(std::current_exception()))
                throw;
            report(std::current_exception());
        }
    }
    return database;
}

// SQLite removes the journal files when its connection to a damaged file closes, so they get a
// second name before the open; a good open drops that name again.
void StoreManager::keepJournals() const
{
    for (const char* suffix : JOURNALS) {
        const std::filesystem::path journal = databasePath().string() + suffix;
        const std::filesystem::path kept = journal.string() + KEPT;
        std::error_code ignored;
        std::filesystem::remove(kept, ignored);
        if (std::filesystem::exists(journal, ignored))
            std::filesystem::create_hard_link(journal, kept, ignored);
    }
}

void StoreManager::releaseJournals() const
{
    for (const char* suffix : JOURNALS) {
        std::error_code ignored;
        std::filesystem::remove(databasePath().string() + suffix + KEPT, ignored);
    }
}

// Nothing is deleted: the file and its journals go aside under a time-stamped name. A journal
// left at the old name would be replayed into the fresh file, so it moves too.
void StoreManager::moveDamagedFileAside() const
{
    const std::string file = databasePath().string();
    std::string base = file + ".damaged-" + timeStamp();
    for (int n = 1; std::filesystem::exists(base); ++n)
        base = file + ".damaged-" + timeStamp() + "-" + std::to_string(n);
    std::filesystem::rename(file, base);
    for (const char* suffix : JOURNALS) {
        const std::filesystem::path journal = file + suffix;
        const std::filesystem::path kept = journal.string() + KEPT;
        const std::filesystem::path target = base + suffix;
        std::error_code missing;
        if (std::filesystem::exists(kept, missing))
            std::filesystem::rename(kept, target);
        if (!std::filesystem::exists(journal, missing))
            continue;
        if (!std::filesystem::exists(target, missing))
            std::filesystem::rename(journal, target);
        else if (std::filesystem::equivalent(journal, target))
            std::filesystem::remove(journal); // only a second name of the file kept aside
        else
            std::filesystem::rename(journal, target.string() + "-after-open");
    }
}

} // namespace zorvath
