/*
 * Turns whatever a piece of work throws into one `UncaughtError` record and hands it to the
 * listeners, or prints it to stderr when there are none. `run` and `report` both end in `deliver`,
 * which lets no exception out.
 */
#include "platform/ErrorBoundary.h"

#include <cstdio>
#include <exception>

namespace platform {

bool ErrorBoundary::run(const std::function<void()>& work) noexcept
{
    try {
        work();
        return true;
    } catch (const Error& error) {
        // `Error` is a std::exception too, so it has to be caught before the general case, or its
        // id and stack trace would be lost.
        deliver(UncaughtError { UncaughtError::Kind::Error, error.errorID(), error.message(), error.stackTrace() });
    } catch (const ErrorEvent& event) {
        deliver(UncaughtError { UncaughtError::Kind::ErrorEvent, event.errorID, event.text, {} });
    } catch (const std::exception& error) {
        deliver(UncaughtError { UncaughtError::Kind::Other, 0, error.what(), {} });
    } catch (...) {
        deliver(UncaughtError { UncaughtError::Kind::Other, 0, {}, {} });
    }
    return false;
}

void ErrorBoundary::report(const ErrorEvent& event) noexcept
{
    try {
        deliver(UncaughtError { UncaughtError::Kind::ErrorEvent, event.errorID, event.text, {} });
    } catch (...) { }
}

void ErrorBoundary::deliver(const UncaughtError& error) noexcept
{
    // Counted first, so a failing handler does not lose the report.
    ++reportCount_;
    try {
        if (uncaughtError.numListeners() == 0) {
            std::fprintf(stderr, "zorvath: uncaught error %d: %s\n", error.errorID, error.message.c_str());
            return;
        }
        uncaughtError.dispatch(error);
    } catch (...) {
        // The handler failed too: there is no one left to tell but the console.
        std::fprintf(stderr, "zorvath: the uncaught-error handler failed on error %d: %s\n", error.errorID,
            error.message.c_str());
    }
}

} // namespace platform
