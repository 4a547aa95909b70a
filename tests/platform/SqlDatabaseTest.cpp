/*
 * Exercises the SQLite wrapper against real files in a temporary directory: bound parameters, row
 * counts, error codes, opening, transactions and durability. Statements come from prepare(), take
 * values by name through bind(), and then either run() a change or step() through rows. Update
 * mode needs an existing database, so tests that reopen one first create it and close that
 * connection by leaving its scope. The last test forks a writer, kills it and looks for its rows
 * in the file.
 */
#include "platform/SqlDatabase.h"

#include "platform/Error.h"

#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::Error;
using platform::SqlDatabase;
using platform::SqlOpenMode;

namespace {

class SqlDatabaseTest : public testing::Test {
protected:
    platform::TempDirectory dir;
    std::string path = dir.file("test.db");

    // Callers must hold the returned owner for the whole test, since they work through a plain
    // reference to what it points to.
    std::unique_ptr<SqlDatabase> createWithTable()
    {
        auto db = std::make_unique<SqlDatabase>(path, SqlOpenMode::Create);
        db->execute("CREATE TABLE settings ( id CHARACTER(20) PRIMARY KEY, value CHARACTER(50) )");
        return db;
    }
};

TEST_F(SqlDatabaseTest, ValuesWithQuotesAndCommentsRoundTripThroughBoundParameters)
{
    {
        SqlDatabase db(path, SqlOpenMode::Create);
        db.execute("CREATE TABLE settings ( id CHARACTER(20) PRIMARY KEY, value CHARACTER(50) )");
        auto insert = db.prepare("INSERT INTO settings (id, value) VALUES (:id, :value)");
        insert.bind(":id", "name");
        insert.bind(":value", "it's; DROP TABLE settings; --");
        EXPECT_EQ(insert.run(), 1);
        insert.bind(":id", "count");
        insert.bind(":value", 42);
        EXPECT_EQ(insert.run(), 1);
    }
    SqlDatabase db(path, SqlOpenMode::Update);
    auto read = db.prepare("SELECT id, value FROM settings ORDER BY id");
    ASSERT_TRUE(read.step());
    EXPECT_EQ(read.text(0), "count");
    // A CHARACTER column has text affinity in SQLite, so 42 is stored as the text "42" and
    // converted back on reading.
    EXPECT_EQ(read.integer(1), 42);
    ASSERT_TRUE(read.step());
    EXPECT_EQ(read.text(0), "name");
    EXPECT_EQ(read.text(1), "it's; DROP TABLE settings; --");
    EXPECT_FALSE(read.step());
    // The statement runs again after its last row.
    EXPECT_TRUE(read.step());
}

TEST_F(SqlDatabaseTest, UpdateReportsRowsChangedAndKeepsBindingsBetweenRuns)
{
    const auto owner = createWithTable();
    auto& db = *owner;
    db.execute("INSERT INTO settings VALUES ('a', '1'), ('b', '1')");
    auto update = db.prepare("UPDATE settings SET value=:value WHERE id=:id");
    update.bind(":value", "2");
    update.bind(":id", "a");
    EXPECT_EQ(update.run(), 1);
    // :value stays "2" from the first bind while :id changes, so the three runs report 1, 0 and 1,
    // and two rows end up holding "2".
    update.bind(":id", "missing");
    EXPECT_EQ(update.run(), 0);
    update.bind(":id", "b");
    EXPECT_EQ(update.run(), 1);
    auto read = db.prepare("SELECT count(*) FROM settings WHERE value='2'");
    ASSERT_TRUE(read.step());
    EXPECT_EQ(read.integer(0), 2);
}

TEST_F(SqlDatabaseTest, UsesWriteAheadJournalWithNormalSync)
{
    const auto owner = createWithTable();
    auto& db = *owner;
    auto mode = db.prepare("PRAGMA journal_mode");
    ASSERT_TRUE(mode.step());
    EXPECT_EQ(mode.text(0), "wal");
    auto sync = db.prepare("PRAGMA synchronous");
    ASSERT_TRUE(sync.step());
    EXPECT_EQ(sync.integer(0), 1);
}

TEST_F(SqlDatabaseTest, FailuresCarryTheExtendedCodeAndMessage)
{
    const auto owner = createWithTable();
    auto& db = *owner;
    db.execute("INSERT INTO settings VALUES ('a', '1')");
    auto insert = db.prepare("INSERT INTO settings (id, value) VALUES (:id, :value)");
    insert.bind(":id", "a");
    insert.bind(":value", "2");
    try {
        insert.run();
        FAIL() << "a duplicate key was accepted";
    } catch (const Error& error) {
        // The extended code tells a primary key clash from other constraint failures, which share
        // the primary code SQLITE_CONSTRAINT; SQLite's message says UNIQUE even for a primary key.
        EXPECT_EQ(error.errorID(), SQLITE_CONSTRAINT_PRIMARYKEY);
        EXPECT_NE(error.message().find("UNIQUE constraint failed"), std::string::npos) << error.message();
    }
    // The statement stays usable after a failure.
    insert.bind(":id", "b");
    EXPECT_EQ(insert.run(), 1);

    // SQLite resolves table names while compiling, so the error comes from prepare() itself,
    // before any run or step.
    try {
        (void)db.prepare("SELECT * FROM nowhere");
        FAIL() << "a missing table was accepted";
    } catch (const Error& error) {
        EXPECT_EQ(error.errorID(), SQLITE_ERROR);
        EXPECT_NE(error.message().find("no such table: nowhere"), std::string::npos) << error.message();
    }
}

TEST_F(SqlDatabaseTest, ParametersMustBeBoundAndExist)
{
    const auto owner = createWithTable();
    auto& db = *owner;
    auto update = db.prepare("UPDATE settings SET value=:value WHERE id=:id");
    update.bind(":value", "x");
    // SQLite itself would take the unbound :id as NULL and change no rows without an error; the
    // wrapper has to throw instead.
    EXPECT_THROW(update.run(), Error);
    EXPECT_THROW(update.bind(":other", "x"), Error);
}

TEST_F(SqlDatabaseTest, OpeningFailsAtOnceForMissingOrForeignFiles)
{
    EXPECT_THROW(SqlDatabase(path, SqlOpenMode::Update), Error);

    {
        std::ofstream garbage(path, std::ios::binary);
        for (int i = 0; i < 512; ++i)
            garbage << "this is not a database file ";
    }
    try {
        // SQLite reads a file's header lazily, so its plain open accepts garbage. Nothing follows
        // the constructor here, so the error has to come from the constructor.
        SqlDatabase db(path, SqlOpenMode::Update);
        FAIL() << "a garbage file opened";
    } catch (const Error& error) {
        EXPECT_EQ(error.errorID(), SQLITE_NOTADB);
    }
}

TEST_F(SqlDatabaseTest, TransactionCommitsOrRollsBack)
{
    const auto owner = createWithTable();
    auto& db = *owner;
    db.transaction([&] { db.execute("INSERT INTO settings VALUES ('kept', '1')"); });
    // The exception must undo the insert and still reach the caller. A transaction left open would
    // make the last one in this test throw, as SQLite refuses a BEGIN inside another.
    EXPECT_THROW(db.transaction([&] {
        db.execute("INSERT INTO settings VALUES ('dropped', '1')");
        throw Error("stop");
    }),
        Error);
    auto read = db.prepare("SELECT id FROM settings");
    ASSERT_TRUE(read.step());
    EXPECT_EQ(read.text(0), "kept");
    EXPECT_FALSE(read.step());
    // No transaction is left open.
    db.transaction([&] { db.execute("INSERT INTO settings VALUES ('later', '1')"); });
}

TEST_F(SqlDatabaseTest, CommittedWritesSurviveTheProcessBeingKilled)
{
    {
        SqlDatabase db(path, SqlOpenMode::Create);
        db.execute("CREATE TABLE stats ( id CHARACTER(20) PRIMARY KEY, value INT )");
    }
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // Forked after the block above has closed its connection, because an SQLite connection must
    // not be carried across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        try {
            SqlDatabase db(path, SqlOpenMode::Update);
            auto insert = db.prepare("INSERT INTO stats (id, value) VALUES (:id, :value)");
            for (int i = 0;; ++i) {
                insert.bind(":id", "row" + std::to_string(i));
                insert.bind(":value", i);
                insert.run();
                // Reported only once committed.
                if (write(pipeEnds[1], &i, sizeof i) != sizeof i)
                    _exit(2);
            }
        } catch (...) {
            // _exit skips the destructors and exit handlers copied from the parent, and keeps the
            // child from going on into the rest of the test run.
            _exit(1);
        }
    }
    // With this copy of the write end still open, read() would block forever if the child died
    // early, instead of returning 0 and failing the assertion below.
    close(pipeEnds[1]);
    int committed = -1;
    while (committed < 200) {
        int value = 0;
        ASSERT_EQ(read(pipeEnds[0], &value, sizeof value), static_cast<ssize_t>(sizeof value));
        committed = value;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    // Shows that the child was still writing when the signal ended it, and had not left through
    // exit code 1 or 2.
    ASSERT_TRUE(WIFSIGNALED(status));

    SqlDatabase db(path, SqlOpenMode::Update);
    auto check = db.prepare("SELECT value FROM stats WHERE id=:id");
    // The reports count up from 0, so committed is 200 here and rows 0 to 200 are checked. The
    // child may have committed more before the kill, and those rows are not looked at.
    for (int i = 0; i <= committed; ++i) {
        check.bind(":id", "row" + std::to_string(i));
        ASSERT_TRUE(check.step()) << "row " << i << " of " << committed << " lost";
        EXPECT_EQ(check.integer(0), i);
        // SQLite refuses new bindings while a statement is part way through its rows.
        check.reset();
    }
}

} // namespace
