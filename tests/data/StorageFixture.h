#pragma once

#include "data/Analytics.h"
#include "data/StoreManager.h"
#include "platform/SqlDatabase.h"
#include "support/RecordingAnalytics.h"
#include "support/TempDirectory.h"

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>

namespace zorvath_storage_test {

// A storage directory with the stores opened on it through the real file, and a second
// connection for looking at and tampering with the file behind the stores' back.
struct StorageFixture {
    StorageFixture() { zorvath::StoreBase::resetConnection(); }
    ~StorageFixture() { close(); }

    // One start of the application: a new store manager on the same file.
    zorvath::StoreManager& open()
    {
        close();
        stores = std::make_unique<zorvath::StoreManager>(dir.path(), analytics);
        stores->init();
        return *stores;
    }
    void close()
    {
        stores.reset();
        zorvath::StoreBase::resetConnection();
    }

    [[nodiscard]] std::string path() const { return dir.file("zorvath.db"); }

    void execute(const std::string& sql) const
    {
        platform::SqlDatabase database(path(), platform::SqlOpenMode::Create);
        database.execute(sql);
    }

    // The value of one row as the file holds it; none when there is no row.
    [[nodiscard]] std::optional<std::string> row(const std::string& table, const std::string& id) const
    {
        platform::SqlDatabase database(path(), platform::SqlOpenMode::Update);
        platform::SqlStatement statement = database.prepare("SELECT value FROM " + table + " WHERE id=:id");
        statement.bind(":id", id);
        if (!statement.step())
            return std::nullopt;
        return statement.text(0);
    }

    [[nodiscard]] int rowCount(const std::string& table) const
    {
        platform::SqlDatabase database(path(), platform::SqlOpenMode::Update);
        platform::SqlStatement statement = database.prepare("SELECT count(*) FROM " + table);
        statement.step();
        return static_cast<int>(statement.integer(0));
    }

    // Rows written through the stores' connection since it was opened.
    [[nodiscard]] static int writes() { return sqlite3_total_changes(zorvath::StoreBase::connection()->handle()); }

    platform::TempDirectory dir;
    platform::RecordingAnalytics recorder;
    zorvath::Analytics analytics { recorder };
    std::unique_ptr<zorvath::StoreManager> stores;
};

} // namespace zorvath_storage_test
