/*
 * Opens the storage on files that are damaged, write-protected or not files at all. Damage is
 * expected to be survived: the database and its side files are renamed, one error is reported and
 * a fresh database takes their place. Other failures must come out of open() as a platform::Error,
 * with the files left where they were. Helpers prepare the bad state on disk with the stores
 * closed, and the tests compare file contents before and after.
 */
#include "data/StorageFixture.h"

#include "data/Id.h"
#include "platform/Error.h"
#include "platform/SqlError.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using zorvath::Id;
using zorvath_storage_test::StorageFixture;

// Replaces the whole file. The temporary stream is flushed and closed at the end of the statement,
// so the bytes can be read back at once.
void writeFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives the exact bytes, or an empty string when the file cannot be opened.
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
        // The first dash after the prefix ends the time stamp, so a side file is found under
        // "-wal" or "-shm". Two files with the same ending would share a key and the later one
        // would win, so this suits a directory with one set moved aside.
        const std::size_t dash = name.find('-', prefix.size());
        found[dash == std::string::npos ? "" : name.substr(dash)] = readFile(entry.path());
    }
    return found;
}

// Another file under the database's name.
void notADatabase(StorageFixture& storage)
{
    // These bytes lack the header every SQLite database starts with, so the file is refused as not
    // being a database.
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
    // There must be more than one page of 4096 bytes. A failed ASSERT leaves only this helper, not
    // the test that called it.
    ASSERT_GT(bytes.size(), 4096u);
    // The first 100 bytes are SQLite's file header. Keeping them lets the file pass as a database,
    // so that it fails as corrupt and not as a foreign file.
    for (std::size_t i = 100; i < 4096; ++i)
        bytes[i] = static_cast<char>(0xA5);
    writeFile(storage.path(), bytes);
}

// A database whose index of game ids has a page of the wrong kind: opening and reading every
// row never reach it.
void damagedIndexPage(StorageFixture& storage)
{
    storage.open().gameStatsStore->store(Id::gameScore, 40);
    storage.close();
    // The inner block closes this connection before the file's bytes are read and rewritten below.
    int page = 0;
    {
        platform::SqlDatabase database(storage.path(), platform::SqlOpenMode::Update);
        platform::SqlStatement root = database.prepare("SELECT rootpage FROM sqlite_master WHERE name=:name");
        // SQLite gives this name to the index it makes by itself for the table's primary key.
        root.bind(":name", "sqlite_autoindex_currentGame_1");
        ASSERT_TRUE(root.step());
        page = static_cast<int>(root.integer(0));
    }
    std::string bytes = readFile(storage.path());
    // Pages are numbered from 1: page 3 would start at byte 2 * 4096 = 8192.
    const std::size_t start = static_cast<std::size_t>(page - 1) * 4096;
    ASSERT_GT(bytes.size(), start);
    ASSERT_EQ(bytes[start], 0x0A) << "an index leaf";
    // The first byte of a page tells its kind, and 0x07 is none of the kinds SQLite knows. The
    // ASSERT above makes sure that the byte replaced really was that of an index leaf.
    bytes[start] = 0x07;
    writeFile(storage.path(), bytes);
}

TEST(StoreManager, ADamagedFileIsKeptAsideReportedAndAFreshGameStarts)
{
    const struct {
        const char* name;
        void (*damage)(StorageFixture&);
        // Null where the damage leaves no side files of its own; the checks on them are then
        // skipped.
        const char* wal;
    } cases[] = { { "not a database", notADatabase, "wal bytes" }, { "corrupt", corruptDatabase, nullptr },
        { "an index page damaged", damagedIndexPage, nullptr } };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StorageFixture storage;
        c.damage(storage);
        // Has to be read before open(), which moves the file away.
        const std::string damaged = readFile(storage.path());

        zorvath::StoreManager& stores = storage.open();

        ASSERT_EQ(storage.recorder.errors().size(), 1u);
        EXPECT_TRUE(platform::isDamagedDatabaseError(std::stoi(storage.recorder.errors()[0].id)));
        const std::map<std::string, std::string> kept = keptAside(storage.dir.path());
        ASSERT_TRUE(kept.contains(""));
        EXPECT_EQ(kept.at(""), damaged);
        if (c.wal != nullptr) {
            ASSERT_TRUE(kept.contains("-wal"));
            EXPECT_EQ(kept.at("-wal"), c.wal);
            // SQLite rebuilds the index file as it likes; only its move is checked.
            EXPECT_TRUE(kept.contains("-shm"));
        }
        // The corrupt case stored a high score of 900 beforehand, so 0 shows that nothing was
        // carried over from the damaged file.
        EXPECT_EQ(stores.statsStore->retrieve(Id::statsHighScore), 0);
        EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameLevel), 1);
        // Reading the row through a second connection proves that the new file on disk takes
        // writes, not just the values in memory.
        stores.gameStatsStore->store(Id::gameScore, 6);
        EXPECT_EQ(storage.row("currentGame", "score"), "6");
    }
}

TEST(StoreManager, TwoDamagedFilesWithinOneSecondGoAsideUnderTwoNames)
{
    StorageFixture storage;
    // The second damage must come within the time stamp's second: a run that crosses one is tried again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Clears what an earlier attempt left. The stores are closed by then, as close() runs
        // before the loop goes round.
        for (const auto& entry : fs::directory_iterator(storage.dir.path()))
            fs::remove(entry.path());
        // Taken before the first damage and compared after the last close: if the second is still
        // the same, both moves had the same time stamp and needed something else to tell their
        // names apart.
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
        // Compares contents, since the names are not known beforehand. Had one move replaced the
        // other's file, a text would be missing. The "-shm" files are left out because SQLite
        // writes them itself.
        std::multiset<std::string> kept;
        for (const auto& entry : fs::directory_iterator(storage.dir.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("zorvath.db.damaged-") && !name.ends_with("-shm"))
                kept.insert(readFile(entry.path()));
        }
        EXPECT_EQ(kept, (std::multiset<std::string> { "first file", "first wal", "second file", "second wal" }));
        return;
    }
    // An attempt that crossed a second proves nothing either way, so the test is skipped, not
    // failed.
    GTEST_SKIP() << "every run crossed a second";
}

// The exit status of `body` run in a child process that cannot write what it may not (as nobody
// when the tests run as root, who may write any file).
int unprivileged(const std::function<int()>& body)
{
    const pid_t child = fork();
    if (child == 0) {
        // Groups go first and the user last, since a process that has given up root may no longer
        // change its groups. Status 20 keeps a failure here apart from the codes of the body,
        // which must fit in 0 to 255.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(20);
        _exit(body());
    }
    int status = 0;
    // The failed fork is tested first, because waitpid(-1) would wait for any child. A child ended
    // by a signal also gives -1.
    if (child == -1 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// A file the game may read but not write would be opened for reading only, and nothing played
// would be saved: it fails to open like any file that cannot be opened, naming itself.
TEST(StoreManager, AFileThatCannotBeWrittenStopsStartUp)
{
    const struct {
        const char* name;
        bool killedRun; // the journals of a killed run are left beside the file
        fs::perms directory;
    } cases[] = {
        { "a write-protected file in a writable directory", false, fs::perms::all },
        { "a killed run's files in a read-only directory", true,
            fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
                | fs::perms::others_exec },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StorageFixture storage;
        // Makes a sound database first, so that only the permissions can stop the later open.
        storage.open().gameStatsStore->store(Id::gameScore, 6);
        storage.close();
        if (c.killedRun) {
            // A normal close would fold the "-wal" file into the database and remove it. Killing
            // the child while its stores are open leaves it behind.
            const pid_t child = fork();
            ASSERT_NE(child, -1);
            if (child == 0) {
                storage.open().gameStatsStore->store(Id::gameScore, 12);
                kill(getpid(), SIGKILL);
            }
            ASSERT_EQ(waitpid(child, nullptr, 0), child);
            ASSERT_TRUE(fs::exists(storage.path() + "-wal"));
        }
        std::map<std::string, std::size_t> before;
        for (const auto& entry : fs::directory_iterator(storage.dir.path())) {
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            before[entry.path().filename().string()] = std::hash<std::string>()(readFile(entry.path()));
        }
        // With all permissions on the directory, the first case would let the unprivileged process
        // rename the file, so only the code's own decision keeps it in place.
        fs::permissions(storage.dir.path(), c.directory);

        // Runs in another process, where failed assertions and recorded errors would not reach
        // this one. The outcome therefore travels as the exit status, with 0 for the expected
        // error.
        const int status = unprivileged([&] {
            try {
                zorvath::StoreBase::resetConnection();
                zorvath::StoreManager stores(storage.dir.path(), storage.analytics);
                stores.init();
                return 1;
            } catch (const platform::Error& error) {
                const std::string message = error.what();
                if (platform::isDamagedDatabaseError(error.errorID()))
                    return 2;
                return message.find(storage.path()) != std::string::npos ? 0 : 3;
            } catch (...) {
                return 4;
            }
        });

        EXPECT_EQ(status, 0) << "1: opened; 2: taken for damaged; 3: the message names no file";
        // Gives the owner write access again, which removing the directory's entries needs.
        fs::permissions(storage.dir.path(), fs::perms::owner_all);
        std::map<std::string, std::size_t> after;
        for (const auto& entry : fs::directory_iterator(storage.dir.path()))
            after[entry.path().filename().string()] = std::hash<std::string>()(readFile(entry.path()));
        // A file that has vanished gets a hash of 0 from after[name] and so shows up as changed.
        for (const auto& [name, contents] : before)
            EXPECT_EQ(after[name], contents) << name << " is unchanged";
        EXPECT_TRUE(keptAside(storage.dir.path()).empty());
    }
}

TEST(StoreManager, OtherFailuresToOpenStopStartUpAndMoveNothing)
{
    StorageFixture storage;
    // A directory under the database's name cannot be opened, yet it is no damaged database, so it
    // must not be moved aside.
    fs::create_directory(storage.path());

    EXPECT_THROW(storage.open(), platform::Error);

    EXPECT_TRUE(fs::is_directory(storage.path()));
    EXPECT_TRUE(keptAside(storage.dir.path()).empty());
    EXPECT_TRUE(storage.recorder.errors().empty()) << "the caller reports it";
    // The connection is shared by all stores, so a failed start must not leave one behind for the
    // next.
    EXPECT_EQ(zorvath::StoreBase::connection(), nullptr);
}

} // namespace
