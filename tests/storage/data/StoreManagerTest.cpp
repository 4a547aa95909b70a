/*
 * Checks what opening the game's database does when the file on disk cannot be used. The tests put
 * unusable content at the fixture's path, call open, and then look at the directory, the recorded
 * errors and the stores. A damaged file must move to a time-stamped name with its contents whole
 * while play begins on an empty database; another kind of failure must throw and leave the
 * directory as it was.
 */
#include "storage/StorageFixture.h"

#include "data/Id.h"
#include "platform/Error.h"
#include "platform/SqlError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using zorvath::Id;
using zorvath_storage_test::StorageFixture;

void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// The files moved aside, by what follows the time stamp ("" for the database itself).
std::map<std::string, std::string> keptAside(const fs::path& dir)
{
    std::map<std::string, std::string> found;
    const std::string prefix = "zorvath.db.damaged-";
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        // The search starts after the prefix, whose own dash would otherwise match. A name ending
        // in 123-wal yields "-wal", and one with no further dash yields the empty key. Of two
        // files with the same suffix, the one read later replaces the other.
        const std::size_t dash = name.find('-', prefix.size());
        found[dash == std::string::npos ? "" : name.substr(dash)] = readFile(entry.path());
    }
    return found;
}

// Another file under the database's name.
void notADatabase(StorageFixture& storage)
{
    writeFile(storage.path(), std::string(3000, 'x'));
    writeFile(storage.path() + "-wal", "wal bytes");
    writeFile(storage.path() + "-shm", "shm bytes");
}

// A database whose schema page has been overwritten.
void corruptDatabase(StorageFixture& storage)
{
    storage.open().statsStore->store(Id::statsHighScore, 900);
    storage.close();
    std::string bytes = readFile(storage.path());
    ASSERT_GT(bytes.size(), 4096u);
    // The first 100 bytes are SQLite's file header. Leaving them alone keeps the file recognisable
    // as a database, so the damage is met as corruption and not as a foreign file.
    for (std::size_t i = 100; i < 4096; ++i)
        bytes[i] = static_cast<char>(0xA5);
    writeFile(storage.path(), bytes);
}

TEST(StoreManager, ADamagedFileIsKeptAsideReportedAndAFreshGameStarts)
{
    const struct {
        const char* name;
        void (*damage)(StorageFixture&);
        const char* wal;
    } cases[] = { { "not a database", notADatabase, "wal bytes" }, { "corrupt", corruptDatabase, nullptr } };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StorageFixture storage;
        c.damage(storage);
        // Read before open, which moves the file away.
        const std::string damaged = readFile(storage.path());

        zorvath::StoreManager& stores = storage.open();

        ASSERT_EQ(storage.recorder.errors().size(), 1u);
        EXPECT_TRUE(platform::isDamagedDatabaseError(std::stoi(storage.recorder.errors()[0].id)));
        const std::map<std::string, std::string> kept = keptAside(storage.dir.path());
        ASSERT_TRUE(kept.contains(""));
        EXPECT_EQ(kept.at(""), damaged);
        // The corrupt case writes no side files of its own, so a null wal leaves them unchecked.
        if (c.wal != nullptr) {
            ASSERT_TRUE(kept.contains("-wal"));
            EXPECT_EQ(kept.at("-wal"), c.wal);
            // SQLite rebuilds the index file as it likes; only its move is checked.
            EXPECT_TRUE(kept.contains("-shm"));
        }
        // In the corrupt case 900 was stored before the damage, so 0 shows that nothing was
        // carried over.
        EXPECT_EQ(stores.statsStore->retrieve(Id::statsHighScore), 0);
        EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameLevel), 1);
        stores.gameStatsStore->store(Id::gameScore, 6);
        EXPECT_EQ(storage.row("currentGame", "score"), "6");
    }
}

TEST(StoreManager, TwoDamagedFilesWithinOneSecondGoAsideUnderTwoNames)
{
    StorageFixture storage;
    // The second damage must come within the time stamp's second: a run that crosses one is tried again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Files left by an attempt that crossed a second would be counted in the next one's
        // result.
        for (const auto& entry : fs::directory_iterator(storage.dir.path()))
            fs::remove(entry.path());
        const auto start = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        writeFile(storage.path(), "first file");
        writeFile(storage.path() + "-wal", "first wal");
        storage.open();
        writeFile(storage.path(), "second file");
        writeFile(storage.path() + "-wal", "second wal");
        storage.open();
        storage.close();
        if (std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()) != start)
            continue;
        // The multiset looks at contents and not at names; had the second move replaced the first,
        // the first pair would be missing.
        std::multiset<std::string> kept;
        for (const auto& entry : fs::directory_iterator(storage.dir.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("zorvath.db.damaged-") && !name.ends_with("-shm"))
                kept.insert(readFile(entry.path()));
        }
        EXPECT_EQ(kept, (std::multiset<std::string> { "first file", "first wal", "second file", "second wal" }));
        return;
    }
    // Three crossings prove nothing either way, so the test is skipped and not failed.
    GTEST_SKIP() << "every run crossed a second";
}

TEST(StoreManager, OtherFailuresToOpenStopStartUpAndMoveNothing)
{
    StorageFixture storage;
    // SQLite cannot open a directory as a database, which is a failure to open and no sign of
    // damage.
    fs::create_directory(storage.path());

    EXPECT_THROW(storage.open(), platform::Error);

    EXPECT_TRUE(fs::is_directory(storage.path()));
    EXPECT_TRUE(keptAside(storage.dir.path()).empty());
    EXPECT_TRUE(storage.recorder.errors().empty()) << "the caller reports it";
    EXPECT_EQ(zorvath::StoreBase::connection(), nullptr);
}

} // namespace
