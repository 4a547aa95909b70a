#pragma once

#include "platform/SqlDatabase.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvath {

class Analytics;

// What the store manager and the four stores share: the one connection to the database file,
// the steps that write through several stores at once, and the reporting of a failed database
// step.
class StoreBase {
public:
    static constexpr std::string_view FILENAME = "zorvath.db";

    StoreBase(const StoreBase&) = delete;
    StoreBase& operator=(const StoreBase&) = delete;
    virtual ~StoreBase();

    // The open connection, or null before an open and after a failed one.
    [[nodiscard]] static platform::SqlDatabase* connection() { return shared().get(); }
    // Closes the shared connection (statements still held keep it alive until they go), so a
    // test can start on a fresh file.
    static void resetConnection() { shared().reset(); }
    // The open connection; throws platform::Error when there is none.
    [[nodiscard]] static platform::SqlDatabase& openConnection();

    // Runs `work` as one step: every write it makes through any store is committed in one
    // transaction, or none is. A failed step is reported once and play goes on: the caches keep
    // the step's values, and each value whose write was undone is written again with the next
    // step that commits, so the file only ever holds the state after a whole step. A step run
    // inside another joins it.
    void transaction(const std::function<void()>& work);

protected:
    explicit StoreBase(Analytics& analytics);

    static void setConnection(std::unique_ptr<platform::SqlDatabase> database) { shared() = std::move(database); }

    void report(const std::exception_ptr& error) const;

    // A changed value goes into the cache and, as a step of its own or as part of the step under
    // way, to its row. An unchanged value is not written again unless its last write was undone.
    template <typename Value, typename Table>
    void writeThrough(
        std::map<std::string, Value, std::less<>>& cache, Table& table, std::string_view id, const Value& value)
    {
        const auto found = cache.find(id);
        if (found != cache.end() && found->second == value && !unsaved_.contains(id))
            return;
        cache.insert_or_assign(std::string(id), value);
        transaction([&] { writeInStep(id, [&] { table.write(id, value); }); });
    }
    // Writes again, inside the step under way, every cached value whose write was undone.
    template <typename Value, typename Table>
    void writeUnsavedValues(const std::map<std::string, Value, std::less<>>& cache, Table& table)
    {
        const std::vector<std::string> ids(unsaved_.begin(), unsaved_.end());
        for (const std::string& id : ids) {
            const auto found = cache.find(id);
            if (found != cache.end())
                writeInStep(id, [&] { table.write(id, found->second); });
        }
    }
    // The cached value of `id` differs from its row: the next step that commits writes it.
    void markUnsaved(std::string_view id) { unsaved_.emplace(id); }
    // Runs one database write of the step under way for `id` (none for a write of many rows, whose
    // ids are passed on their own with an empty write); after a failed write in the same
    // step the rest are skipped, as the step is undone anyway.
    void writeInStep(std::string_view id, const std::function<void()>& write);

    [[nodiscard]] Analytics& analytics() const { return analytics_; }

private:
    virtual void writeUnsaved() { }
    void endStep(bool committed);

    static std::unique_ptr<platform::SqlDatabase>& shared();

    Analytics& analytics_;
    std::set<std::string, std::less<>> unsaved_;
    std::vector<std::string> stepIds_;
};

} // namespace zorvath
