/*
 * Groups database writes from several stores into one transaction and keeps track of those that
 * were undone. The outermost transaction() opens the step, writes pass through writeInStep(), and
 * endStep() tells each store that wrote whether its ids are saved or must be retried. The open
 * step, the list of live stores and the connection are static state used without locks, so calls
 * must not overlap on different threads.
 */
#include "data/StoreBase.h"

#include "data/Analytics.h"
#include "platform/Error.h"

#include <algorithm>

namespace zorvath {

namespace {

struct Step {
    bool open { false };
    std::exception_ptr failure;
    std::vector<StoreBase*> writers;
};

Step& currentStep()
{
    static Step step;
    return step;
}

// Every store alive, so a step can write again what earlier steps could not.
std::vector<StoreBase*>& liveStores()
{
    static std::vector<StoreBase*> stores;
    return stores;
}

} // namespace

StoreBase::StoreBase(Analytics& analytics)
    : analytics_(analytics)
{
    liveStores().push_back(this);
}

StoreBase::~StoreBase()
{
    std::erase(liveStores(), this);
    // A store destroyed during a step must leave the writers too, or the end of the step would
    // call endStep() on a dead object.
    std::erase(currentStep().writers, this);
}

platform::SqlDatabase& StoreBase::openConnection()
{
    platform::SqlDatabase* database = connection();
    if (database == nullptr)
        throw platform::Error("the database is not open");
    return *database;
}

void StoreBase::transaction(const std::function<void()>& work)
{
    Step& step = currentStep();
    if (step.open) {
        work();
        return;
    }
    step = Step { .open = true, .failure = nullptr, .writers = {} };
    platform::SqlDatabase* database = nullptr;
    try {
        database = &openConnection();
        database->begin();
    } catch (...) {
        // With a null database the work still runs, so the caches are updated, but the recorded
        // failure makes writeInStep() skip each write.
        database = nullptr;
        step.failure = std::current_exception();
    }
    // Work that throws is undone as well; only a failure of the database itself is reported.
    const auto finish = [&](bool workThrew) {
        if (database != nullptr && !step.failure && !workThrew) {
            try {
                database->commit();
            } catch (...) {
                step.failure = std::current_exception();
            }
        }
        const bool committed = database != nullptr && !step.failure && !workThrew;
        if (database != nullptr && !committed)
            database->rollback();
        const std::exception_ptr failure = step.failure;
        const std::vector<StoreBase*> writers = std::move(step.writers);
        // The step is cleared before the writers and the report are called, so a transaction()
        // started from there opens its own step instead of joining this one.
        step = Step {};
        for (StoreBase* writer : writers)
            writer->endStep(committed);
        if (failure)
            report(failure);
    };
    try {
        if (database != nullptr) {
            // Retries run before the new work and in the same transaction, so they are committed
            // or undone with it.
            for (StoreBase* store : std::vector<StoreBase*>(liveStores()))
                if (!store->unsaved_.empty())
                    store->writeUnsaved();
        }
        work();
    } catch (...) {
        finish(true);
        throw;
    }
    finish(false);
}

void StoreBase::writeInStep(std::string_view id, const std::function<void()>& write)
{
    Step& step = currentStep();
    if (std::find(step.writers.begin(), step.writers.end(), this) == step.writers.end())
        step.writers.push_back(this);
    // The id is noted before the failure check, so a write that is skipped gets marked unsaved as
    // well.
    if (!id.empty())
        stepIds_.emplace_back(id);
    if (step.failure)
        return;
    try {
        write();
    } catch (...) {
        step.failure = std::current_exception();
    }
}

void StoreBase::endStep(bool committed)
{
    for (std::string& id : stepIds_) {
        if (committed)
            unsaved_.erase(id);
        else
            unsaved_.insert(std::move(id));
    }
    stepIds_.clear();
}

void StoreBase::report(const std::exception_ptr& error) const
{
    analytics_.reportError(error);
}

std::unique_ptr<platform::SqlDatabase>& StoreBase::shared()
{
    static std::unique_ptr<platform::SqlDatabase> database;
    return database;
}

} // namespace zorvath
