#include "data/StoreBase.h"

#include "platform/Error.h"
#include "services/Analytics.h"

namespace zorvath {

platform::SqlDatabase& StoreBase::openConnection()
{
    platform::SqlDatabase* database = connection();
    if (database == nullptr)
        throw platform::Error("the database is not open");
    return *database;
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
