#pragma once

#include "platform/SqlDatabase.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace zorvath {

class Analytics;

// What the store manager and the four stores share: the one connection to the database file,
// and the reporting of a failed database step.
class StoreBase {
public:
    static constexpr std::string_view FILENAME = "zorvath.db";

    // The open connection, or null before an open and after a failed one.
    [[nodiscard]] static platform::SqlDatabase* connection() { return shared().get(); }
    // Closes the shared connection (statements still held keep it alive until they go), so a
    // test can start on a fresh file.
    static void resetConnection() { shared().reset(); }
    // The open connection; throws platform::Error when there is none.
    [[nodiscard]] static platform::SqlDatabase& openConnection();

protected:
    explicit StoreBase(Analytics& analytics)
        : analytics_(analytics)
    { }

    static void setConnection(std::unique_ptr<platform::SqlDatabase> database) { shared() = std::move(database); }

    void report(const std::exception_ptr& error) const;

    // A changed value goes into the cache and to its row at once; an unchanged one is not
    // written again. A failed write is reported and the cache keeps the value.
    template <typename Value, typename Table>
    void writeThrough(std::map<std::string, Value, std::less<>>& cache, Table& table, std::string_view id,
        const Value& value) const
    {
        const auto found = cache.find(id);
        if (found != cache.end() && found->second == value)
            return;
        cache.insert_or_assign(std::string(id), value);
        try {
            table.write(id, value);
        } catch (...) {
            report(std::current_exception());
        }
    }
    [[nodiscard]] Analytics& analytics() const { return analytics_; }

private:
    static std::unique_ptr<platform::SqlDatabase>& shared();

    Analytics& analytics_;
};

} // namespace zorvath
