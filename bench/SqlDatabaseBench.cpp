/*
 * Times updates through one prepared statement against a ten-row table in a fresh temporary
 * database file. Each benchmark builds its own StatsFile before the timed loop, so creating the
 * table and preparing the statement are not measured.
 */
#include "platform/SqlDatabase.h"

#include "support/TempDirectory.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct StatsFile {
    platform::TempDirectory dir;
    platform::SqlDatabase db { dir.file("bench.db"), platform::SqlOpenMode::Create };
    // Member order matters: dir must exist before db opens a file in it, and prepare() needs db
    // open. Destruction runs the other way, so the statement goes before its database.
    platform::SqlStatement update;

    StatsFile()
        : update(prepare())
    { }

    platform::SqlStatement prepare()
    {
        db.execute("CREATE TABLE currentGame ( id CHARACTER(20) PRIMARY KEY, value INT )");
        for (int i = 0; i < 10; ++i)
            db.execute("INSERT INTO currentGame VALUES ('key" + std::to_string(i) + "', 0)");
        return db.prepare("UPDATE currentGame SET value=:value WHERE id=:id");
    }
};

// One store write: its own implicit transaction, committed to the file.
void BM_SqlUpdateOneRow(benchmark::State& state)
{
    StatsFile file;
    file.update.bind(":id", "key0");
    std::int64_t value = 0;
    for (auto _ : state) {
        // The value grows with each pass, so no run rewrites what the row already holds.
        file.update.bind(":value", ++value);
        benchmark::DoNotOptimize(file.update.run());
    }
}
BENCHMARK(BM_SqlUpdateOneRow)->Repetitions(5)->ReportAggregatesOnly(true);

// The end of a ball writes balls, runs, streaks and lives one after another, each its own commit.
void BM_SqlUpdateTenRowsOneByOne(benchmark::State& state)
{
    StatsFile file;
    const std::string ids[] = { "key0", "key1", "key2", "key3", "key4", "key5", "key6", "key7", "key8", "key9" };
    std::int64_t value = 0;
    for (auto _ : state) {
        ++value;
        for (const auto& id : ids) {
            file.update.bind(":id", id);
            file.update.bind(":value", value);
            benchmark::DoNotOptimize(file.update.run());
        }
    }
}
BENCHMARK(BM_SqlUpdateTenRowsOneByOne)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
