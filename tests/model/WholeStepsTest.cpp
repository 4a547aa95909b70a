#include "data/StorageFixture.h"

#include "data/Id.h"
#include "model/BallType.h"
#include "model/Delivery.h"
#include "model/GameState.h"
#include "platform/Signal.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using zorvath::GameState;
using zorvath::Id;
using zorvath_storage_test::StorageFixture;

// Every row of the four tables, as "table/id" → value text.
using FileState = std::map<std::string, std::string>;

// What another connection, or the next start after a kill, finds in the file: one reading
// connection kept open, which sees the last commit at each read.
class FileReader {
public:
    explicit FileReader(const std::string& path)
    {
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &reader_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        const char* sql
            = "SELECT 'settings/' || id, value FROM settings UNION ALL SELECT 'help/' || id, value FROM help "
              "UNION ALL SELECT 'stats/' || id, value FROM stats UNION ALL SELECT 'currentGame/' || id, "
              "value FROM currentGame";
        EXPECT_EQ(sqlite3_prepare_v2(reader_, sql, -1, &rows_, nullptr), SQLITE_OK) << sqlite3_errmsg(reader_);
    }
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;
    ~FileReader()
    {
        sqlite3_finalize(rows_);
        sqlite3_close(reader_);
    }

    FileState read()
    {
        FileState state;
        while (sqlite3_step(rows_) == SQLITE_ROW) {
            const auto* id = reinterpret_cast<const char*>(sqlite3_column_text(rows_, 0));
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(rows_, 1));
            state[id] = value != nullptr ? value : "NULL";
        }
        sqlite3_reset(rows_);
        return state;
    }

private:
    sqlite3* reader_ { nullptr };
    sqlite3_stmt* rows_ { nullptr };
};

FileState readFile(const std::string& path)
{
    return FileReader(path).read();
}

// Calls `beforeWrite` ahead of every row the stores' connection is about to insert or change; a
// true answer makes that write fail.
class WriteHook {
public:
    explicit WriteHook(std::function<bool()> beforeWrite)
        : beforeWrite_(std::move(beforeWrite))
    {
        sqlite3* connection = zorvath::StoreBase::connection()->handle();
        sqlite3_create_function(connection, "before_write", 0, SQLITE_UTF8, this, &WriteHook::call, nullptr, nullptr);
        for (const char* table : { "settings", "help", "stats", "currentGame" }) {
            for (const char* event : { "INSERT", "UPDATE" }) {
                const std::string sql = std::string("CREATE TEMP TRIGGER hook_") + table + "_" + event + " BEFORE "
                    + event + " ON main." + table
                    + " BEGIN SELECT RAISE(ABORT, 'injected write failure') WHERE before_write(); END";
                EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
                    << sqlite3_errmsg(connection);
            }
        }
    }

private:
    static void call(sqlite3_context* context, int, sqlite3_value**)
    {
        auto* hook = static_cast<WriteHook*>(sqlite3_user_data(context));
        sqlite3_result_int(context, hook->beforeWrite_() ? 1 : 0);
    }

    std::function<bool()> beforeWrite_;
};

bool isWholeStep(const std::vector<FileState>& steps, const FileState& state)
{
    return std::find(steps.begin(), steps.end(), state) != steps.end();
}

zorvath::Delivery ball(int score, bool out = false)
{
    zorvath::Delivery delivery;
    delivery.shotScore = score;
    delivery.isOut = out;
    return delivery;
}

class WholeSteps : public ::testing::Test {
protected:
    // One start of the game on a copy of a fresh file (its defaults inserted once for all runs).
    zorvath::StoreManager& openCopy()
    {
        storage.close();
        if (!std::filesystem::exists(pristine.file("zorvath.db"))) {
            zorvath::StoreManager(pristine.path(), storage.analytics).init();
            zorvath::StoreBase::resetConnection();
        }
        std::filesystem::remove_all(storage.dir.path());
        std::filesystem::create_directories(storage.dir.path());
        std::filesystem::copy(pristine.path(), storage.dir.path(), std::filesystem::copy_options::recursive);
        storage.recorder.calls.clear();
        zorvath::StoreManager& stores = storage.open();
        // Only a power loss could tell the difference; it spares a few hundred syncs at the closes.
        zorvath::StoreBase::connection()->execute("PRAGMA synchronous=OFF");
        return stores;
    }

    // The file at the start and after each step of the game played on it without a fault.
    std::vector<FileState> wholeSteps()
    {
        std::vector<FileState> states;
        zorvath::StoreManager& stores = openCopy();
        FileReader file(storage.path());
        play(stores, [&] { states.push_back(file.read()); });
        storage.close();
        return states;
    }

    // A whole game through every step of the model that writes: levels won and lost, runs of
    // each kind, a perfect level with a life won, another that starts the bonus mode, an extra
    // life, the game's end and roll-up, a new game cancelled. `boundary` runs before the first
    // step and after each one.
    void play(zorvath::StoreManager& stores, const std::function<void()>& boundary)
    {
        platform::Signal<double> fixedTick;
        GameState game(stores, fixedTick, storage.analytics);
        const auto step = [&](const std::function<void()>& work) {
            work();
            boundary();
        };
        const auto deliver = [&](std::initializer_list<zorvath::Delivery> balls) {
            for (const zorvath::Delivery& delivery : balls)
                step([&] { game.processDelivery(delivery); });
        };
        boundary();
        step([&] { game.reset(); });
        step([&] { game.startGame(); });
        deliver({ ball(4), ball(2), ball(0, true), ball(3), ball(1), ball(6) });
        step([&] { game.updateTimer(2.5); });
        step([&] { game.smashTv(); });
        step([&] { game.hitInHead(); });
        game.superSixthBall = true;
        game.glowBall = true;
        game.ballType.add(zorvath::BallType::GOLDEN_BALL | zorvath::BallType::BASEBALL);
        game.runMultiplier = 6;
        deliver({ ball(6), ball(6), ball(6), ball(6), ball(6), ball(6) });
        deliver({ ball(6), ball(6), ball(6), ball(6), ball(6), ball(6) });
        game.sixtySecs = true;
        deliver({ ball(6), ball(4), ball(0), ball(2) });
        step([&] { game.sixtySecsComplete(); });
        game.superSixthBall = false;
        game.runMultiplier = 1;
        step([&] { game.addExtraLife(); });
        deliver({ ball(0, true), ball(0, true), ball(2), ball(0, true), ball(0, true) });
        step([&] { game.endGame(); });
        step([&] { game.reset(); });
        step([&] { game.startGame(); });
        deliver({ ball(6) });
        step([&] { game.cancelGame(); });
        step([&] { game.reset(); });
    }

    platform::TempDirectory pristine;
    StorageFixture storage;
};

TEST_F(WholeSteps, TheFileHoldsTheStateBeforeOrAfterAWholeStepAtEveryWrite)
{
    const std::vector<FileState> steps = wholeSteps();
    ASSERT_GT(steps.size(), 40U);
    // The game's own story, so the script cannot go quiet: a life won, the bonus mode played, the
    // game rolled up and a new one started.
    const FileState& ended = steps[steps.size() - 6];
    EXPECT_EQ(ended.at("stats/gamesPlayed"), "1");
    EXPECT_EQ(ended.at("stats/wicketsLost"), "5");
    EXPECT_EQ(ended.at("currentGame/livesGained"), "2");
    EXPECT_EQ(ended.at("currentGame/maxScoreSSS"), "12");

    // A kill just before a write leaves what the file holds at that moment.
    int writes = 0;
    std::vector<FileState> atWrites;
    zorvath::StoreManager& stores = openCopy();
    {
        FileReader file(storage.path());
        WriteHook hook([&] {
            ++writes;
            atWrites.push_back(file.read());
            return false;
        });
        play(stores, [] {});
    }
    storage.close();
    ASSERT_GT(writes, 100);
    for (std::size_t n = 0; n < atWrites.size(); ++n)
        EXPECT_TRUE(isWholeStep(steps, atWrites[n])) << "before write " << n + 1;

    // A write that fails undoes its whole step, reported once; the next step that commits
    // brings the file to where the unbroken game has it.
    for (int failing = 1; failing <= writes; ++failing) {
        int write = 0;
        std::vector<FileState> states;
        zorvath::StoreManager& broken = openCopy();
        {
            FileReader file(storage.path());
            WriteHook hook([&] { return ++write == failing; });
            play(broken, [&] { states.push_back(file.read()); });
        }
        storage.close();
        ASSERT_EQ(states.size(), steps.size());
        int undone = 0;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (states[i] == steps[i])
                continue;
            ++undone;
            EXPECT_TRUE(i > 0 && states[i] == steps[i - 1]) << "write " << failing << " failed, step " << i;
        }
        EXPECT_EQ(undone, 1) << "write " << failing << " failed";
        EXPECT_EQ(storage.recorder.errors().size(), 1U) << "write " << failing << " failed";
    }
}

// The same with the process killed for real at a few writes in the middle of steps.
TEST_F(WholeSteps, AProcessKilledAtAWriteLeavesAWholeStep)
{
    const std::vector<FileState> steps = wholeSteps();
    for (const int killedAt : { 9, 40, 77, 150, 222 }) {
        openCopy();
        storage.close();
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            zorvath::StoreManager& stores = storage.open();
            int write = 0;
            WriteHook hook([&] {
                if (++write == killedAt)
                    kill(getpid(), SIGKILL);
                return false;
            });
            play(stores, [] {});
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game had fewer than " << killedAt << " writes";
        storage.open();
        storage.close();
        EXPECT_TRUE(isWholeStep(steps, readFile(storage.path()))) << "killed before write " << killedAt;
    }
}

} // namespace
