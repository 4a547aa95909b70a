/*
 * Follows values between the stores and the tables of the SQLite file: filling in defaults,
 * writing changes, reading back after a reopen and mending values out of range. The tests act
 * through the stores and look at the rows through a second connection, or alter the file behind
 * the stores' back and open it again. Reads come from a cache, so a write the file refuses is
 * reported but still changes what the store returns. The fixture's recorder outlives each
 * reopening, so its errors add up within a test.
 */
#include "data/StorageFixture.h"

#include "data/Id.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <string_view>

namespace {

using zorvath::Id;
using zorvath_storage_test::StorageFixture;

TEST(Stores, FreshFileGetsEveryDefaultAndASecondStartWritesNothing)
{
    StorageFixture storage;
    zorvath::StoreManager& stores = storage.open();

    // The counts are those of the default maps: one row for each default.
    EXPECT_EQ(storage.rowCount("settings"), 4);
    EXPECT_EQ(storage.rowCount("help"), 19);
    EXPECT_EQ(storage.rowCount("stats"), 23);
    EXPECT_EQ(storage.rowCount("currentGame"), 29);
    // The default row says "0.0.0"; opening the stores replaces it with the application's version.
    EXPECT_EQ(storage.row("settings", "version"), "1.0.1");
    EXPECT_EQ(storage.row("settings", "soundVolume"), "1");
    EXPECT_EQ(storage.row("currentGame", "level"), "1");
    EXPECT_EQ(stores.settingsStore->retrieve(Id::settingsVersion), "1.0.1");
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameLevel), 1);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameInProgress), 0);
    EXPECT_FALSE(stores.helpStore->retrieve(Id::helpIntro));

    storage.open();
    // The count belongs to the connection, and open() makes a new one. So 0 means that the second
    // start neither inserted a default nor wrote the version again.
    EXPECT_EQ(StorageFixture::writes(), 0);
    EXPECT_TRUE(storage.recorder.errors().empty());
}

TEST(Stores, ValuesAreReadBackAfterReopening)
{
    StorageFixture storage;
    {
        // The block ends the use of this reference before the next open() destroys the manager it
        // refers to.
        zorvath::StoreManager& stores = storage.open();
        stores.settingsStore->store(Id::settingsVolume, "0");
        stores.statsStore->store(Id::statsHighScore, 420);
        stores.gameStatsStore->store(Id::gameSixesHit, 7);
        stores.helpStore->setShown(Id::helpIntro2);
    }
    zorvath::StoreManager& stores = storage.open();

    EXPECT_EQ(stores.settingsStore->retrieve(Id::settingsVolume), "0");
    EXPECT_EQ(stores.statsStore->retrieve(Id::statsHighScore), 420);
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameSixesHit), 7);
    EXPECT_EQ(stores.statsStore->retrieve(Id::statsSixesHit), 0) << "the same id of the other table";
    EXPECT_TRUE(stores.helpStore->retrieve(Id::helpIntro2));
    EXPECT_FALSE(stores.helpStore->retrieve(Id::helpIntro));
}

TEST(Stores, OnlyAChangedValueIsWritten)
{
    StorageFixture storage;
    zorvath::StoreManager& stores = storage.open();
    // The first open already wrote the defaults on this connection, so the checks below count from
    // here.
    const int before = StorageFixture::writes();

    // These three change nothing: the volume is "1" and the level 1 by default, and 0 is not
    // larger than the high score of 0. Of the two setShown calls only the first turns 0 into 1,
    // which makes the single write.
    stores.settingsStore->store(Id::settingsVolume, "1");
    stores.gameStatsStore->store(Id::gameLevel, 1);
    EXPECT_FALSE(stores.statsStore->storeIfLarger(Id::statsHighScore, 0));
    stores.helpStore->setShown(Id::helpLifeLost);
    stores.helpStore->setShown(Id::helpLifeLost);
    EXPECT_EQ(StorageFixture::writes(), before + 1);

    stores.settingsStore->store(Id::settingsVolume, "0");
    EXPECT_EQ(StorageFixture::writes(), before + 2);
}

TEST(Stores, CountsAndRecords)
{
    StorageFixture storage;
    zorvath::StoreManager& stores = storage.open();
    zorvath::StatsStore& stats = *stores.statsStore;

    stats.store(Id::statsSixesHit, 4);
    // Both calls return the new value: 4 + 1 = 5, then 5 + 10 = 15. The row in the file follows at
    // once.
    EXPECT_EQ(stats.increment(Id::statsSixesHit), 5);
    EXPECT_EQ(stats.add(Id::statsSixesHit, 10), 15);
    EXPECT_EQ(storage.row("stats", "sixesHit"), "15");

    // Only a strictly larger value is a record: 100 beats 0, while a second 100 and 99 are
    // refused.
    EXPECT_TRUE(stats.storeIfLarger(Id::statsHighScore, 100));
    EXPECT_FALSE(stats.storeIfLarger(Id::statsHighScore, 100));
    EXPECT_FALSE(stats.storeIfLarger(Id::statsHighScore, 99));
    EXPECT_EQ(stats.retrieve(Id::statsHighScore), 100);

    // Sets zeros, not the defaults: the level becomes 0 although its default row holds 1.
    stores.gameStatsStore->resetAll();
    EXPECT_EQ(stores.gameStatsStore->retrieve(Id::gameLevel), 0);
    EXPECT_EQ(storage.row("currentGame", "level"), "0");
    stores.helpStore->setShown(Id::helpIntro);
    stores.helpStore->resetAll();
    EXPECT_FALSE(stores.helpStore->retrieve(Id::helpIntro));
    EXPECT_TRUE(storage.recorder.errors().empty());
}

// One case per rule: each stored value outside its field's range reads as the nearest valid
// value, is reported once, and is written back with the next step; values at the ends of a
// range are taken as they stand.
TEST(Stores, StoredValuesOutOfRangeAreReadAsTheNearestValidOneReportedOnceAndMended)
{
    constexpr int largest = std::numeric_limits<int>::max();
    // The stored value is pasted into the UPDATE as it stands, so a text carries its own quotes.
    // Balls run from 0 to 5, so 7 reads as 5 and -1 as 0. A fraction loses its decimals, 2.5
    // giving 2, and the text 'three' reads as the lowest level, 1. 2147483648 is one more than an
    // int holds and reads as the largest int.
    const struct {
        const char* table;
        const char* id;
        const char* stored; // an SQL literal
        int read;
        bool reported;
    } cases[] = {
        { "currentGame", "balls", "7", 5, true },
        { "currentGame", "balls", "-1", 0, true },
        { "currentGame", "balls", "5", 5, false },
        { "currentGame", "lives", "-1", 0, true },
        { "currentGame", "level", "0", 1, true },
        { "currentGame", "level", "'three'", 1, true },
        { "currentGame", "level", "2147483647", largest, false },
        { "currentGame", "score", "9e18", largest, true },
        { "currentGame", "score", "2147483648", largest, true },
        { "currentGame", "score", "2.5", 2, true },
        { "currentGame", "sixesHit", "NULL", 0, true },
        { "currentGame", "inProgress", "2", 1, true },
        { "currentGame", "isInSixtySecs", "-4", 0, true },
        { "currentGame", "sixtySecsDeliveries", "31", 30, true },
        { "currentGame", "levelModifiers", "16", 15, true },
        { "stats", "pointsScored", "9999999999", largest, true },
        { "stats", "highScore", "-5", 0, true },
        { "help", "helpIntro", "2", 1, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.id + " = " + c.stored);
        // A fixture for each row, so that the error count belongs to this value alone.
        StorageFixture storage;
        // Creates the tables and rows first, since the UPDATE below changes nothing where no row
        // exists.
        storage.open();
        storage.close();
        storage.execute(std::string("UPDATE ") + c.table + " SET value=" + c.stored + " WHERE id='" + c.id + "'");

        zorvath::StoreManager& stores = storage.open();
        // The table picks the store, because stats and the current game share ids. The help store
        // answers with a bool, turned into 0 or 1 here to fit the column.
        const auto read = [&] {
            if (std::string_view(c.table) == "stats")
                return stores.statsStore->retrieve(c.id);
            if (std::string_view(c.table) == "help")
                return stores.helpStore->retrieve(c.id) ? 1 : 0;
            return stores.gameStatsStore->retrieve(c.id);
        };
        EXPECT_EQ(read(), c.read);
        const auto errors = storage.recorder.errors();
        ASSERT_EQ(errors.size(), c.reported ? 1U : 0U);
        if (c.reported) {
            // The report must name the id in quotes, so that the faulty row can be found.
            EXPECT_NE(errors[0].message.find(std::string("\"") + c.id + "\""), std::string::npos) << errors[0].message;
        }

        // An empty transaction writes nothing of its own, so a corrected row after it comes from
        // the pending mend. It is started on the game store, yet rows of stats and help are mended
        // with it.
        stores.gameStatsStore->transaction([] {});
        EXPECT_EQ(storage.row(c.table, c.id), std::to_string(c.read));
        storage.open();
        // The recorder still holds the first report, so an unchanged count of 1 means that this
        // open added none.
        EXPECT_EQ(storage.recorder.errors().size(), c.reported ? 1U : 0U) << "mended: not reported again";
    }
}

// Sums and counts stop at the ends of an int instead of wrapping round.
TEST(Stores, SumsAtTheEndOfTheRangeStayThere)
{
    StorageFixture storage;
    zorvath::StoreManager& stores = storage.open();
    constexpr int largest = std::numeric_limits<int>::max();
    // Adding 300 to a value 100 below the largest int would end 200 beyond it; the sum must stop
    // at the largest int.
    stores.statsStore->store(Id::statsPointsScored, largest - 100);
    stores.gameStatsStore->store(Id::gameWicketsLost, largest);

    EXPECT_EQ(stores.statsStore->add(Id::statsPointsScored, 300), largest);
    EXPECT_EQ(stores.gameStatsStore->increment(Id::gameWicketsLost), largest);
    EXPECT_EQ(storage.row("stats", "pointsScored"), std::to_string(largest));
    // Stopping at the limit is normal behaviour and not reported, unlike a stored value out of
    // range.
    EXPECT_TRUE(storage.recorder.errors().empty());
}

TEST(Stores, DeletedRowsGetTheirDefaultsBackAndOthersKeepTheirValues)
{
    StorageFixture storage;
    // A value other than the default, which shows that refilling the missing rows leaves existing
    // ones alone.
    storage.open().statsStore->store(Id::statsGamesPlayed, 3);
    storage.close();
    storage.execute("DELETE FROM stats WHERE id='highScore'; DELETE FROM settings WHERE id='soundVolume'");

    zorvath::StoreManager& stores = storage.open();
    EXPECT_EQ(storage.row("stats", "highScore"), "0");
    EXPECT_EQ(storage.row("settings", "soundVolume"), "1");
    EXPECT_EQ(stores.statsStore->retrieve(Id::statsGamesPlayed), 3);
}

TEST(Stores, MissingTablesAreCreatedAtEveryOpen)
{
    StorageFixture storage;
    // A file whose first start stopped after its first table.
    storage.execute("CREATE TABLE settings ( id CHARACTER(20) PRIMARY KEY, value CHARACTER(50) )");

    // The file has one table without rows, so this open must fill that one, then create and fill
    // the other three.
    zorvath::StoreManager& stores = storage.open();

    EXPECT_TRUE(storage.recorder.errors().empty());
    EXPECT_EQ(storage.rowCount("help"), 19);
    EXPECT_EQ(storage.rowCount("stats"), 23);
    EXPECT_EQ(storage.rowCount("currentGame"), 29);
    stores.gameStatsStore->store(Id::gameScore, 12);
    EXPECT_EQ(storage.row("currentGame", "score"), "12");
}

TEST(Stores, WritingAnIdWithoutARowAddsTheRow)
{
    StorageFixture storage;
    zorvath::StoreManager& stores = storage.open();
    // The rows go while the stores are open, so no defaults are put back before the writes below.
    // An update alone would find no row to change.
    storage.execute("DELETE FROM currentGame WHERE id='score'; DELETE FROM help WHERE id='helpIntro'; "
                    "DELETE FROM settings WHERE id='ratingDone'");

    // The three new values differ from the cached ones; an unchanged value would not be written
    // and no row would appear.
    stores.gameStatsStore->store(Id::gameScore, 77);
    stores.helpStore->setShown(Id::helpIntro);
    stores.settingsStore->store(Id::settingsRatingDone, "1");

    EXPECT_EQ(storage.row("currentGame", "score"), "77");
    EXPECT_EQ(storage.row("help", "helpIntro"), "1");
    EXPECT_EQ(storage.row("settings", "ratingDone"), "1");
    zorvath::StoreManager& reopened = storage.open();
    EXPECT_EQ(reopened.gameStatsStore->retrieve(Id::gameScore), 77);
    EXPECT_TRUE(reopened.helpStore->retrieve(Id::helpIntro));
}

TEST(Stores, AFailedDefaultInsertIsReportedAndTheRestGoOn)
{
    StorageFixture storage;
    // The table has to exist before the open so that the trigger can be attached to it. The
    // trigger refuses just the row for "level".
    storage.execute("CREATE TABLE currentGame ( id CHARACTER(20) PRIMARY KEY, value INT ); "
                    "CREATE TRIGGER refuse BEFORE INSERT ON currentGame WHEN NEW.id = 'level' "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END;");

    zorvath::StoreManager& stores = storage.open();

    ASSERT_EQ(storage.recorder.errors().size(), 1u);
    EXPECT_NE(storage.recorder.errors()[0].message.find("refused"), std::string::npos);
    // One of the 29 rows was refused, and the refusal did not stop the others.
    EXPECT_EQ(storage.rowCount("currentGame"), 28);
    zorvath::GameStatsStore& game = *stores.gameStatsStore;
    EXPECT_EQ(game.retrieve(Id::gameLevel), 1) << "the default stays cached";
    // The row is still missing, so each increment tries to insert it and is refused again. The
    // cache counts on to 2 and 3, and the errors go from 1 to 3.
    EXPECT_EQ(game.increment(Id::gameLevel), 2);
    EXPECT_EQ(game.increment(Id::gameLevel), 3);
    EXPECT_EQ(storage.recorder.errors().size(), 3u) << "each write the file refuses is reported";
    EXPECT_EQ(stores.settingsStore->retrieve(Id::settingsVersion), "1.0.1");
}

TEST(Stores, StatementsOnAMissingTableAreReportedAndTheCacheServes)
{
    StorageFixture storage;
    storage.open();
    storage.execute("DROP TABLE help");

    // Built directly on the connection left by open(), because another open() would create the
    // dropped table again.
    zorvath::HelpStore help(storage.analytics);

    EXPECT_FALSE(storage.recorder.errors().empty());
    EXPECT_FALSE(help.retrieve(Id::helpIntro));
    // How many errors the constructor reports is left open, so the next check counts from here.
    const std::size_t reported = storage.recorder.errors().size();
    // The write fails and is reported once, while the cached value still changes to shown.
    help.setShown(Id::helpIntro);
    EXPECT_TRUE(help.retrieve(Id::helpIntro));
    EXPECT_EQ(storage.recorder.errors().size(), reported + 1);
    EXPECT_NE(storage.recorder.errors().back().message.find("no such table"), std::string::npos);
}

} // namespace
