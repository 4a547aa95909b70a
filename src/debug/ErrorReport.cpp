/*
 * Turns an error that comes as an exception, an error event or the platform's record of an
 * uncaught error into an id and a message. Each is first made into a Described, which also notes
 * what the message was built from. `of` drops that note, while `uncaught` passes it to inState,
 * which decides by it whether to add the state's name.
 */
#include "debug/ErrorReport.h"

#include "debug/ShortenStackTrace.h"

namespace zorvath {

namespace {

enum class Form { trace, message, unknown };

struct Described {
    ErrorReport report;
    Form form;
};

Described fromEvent(const platform::ErrorEvent& event)
{
    return { { std::to_string(event.errorID), event.text }, Form::message };
}

Described describe(const std::exception_ptr& error)
{
    const Described unknown { { "0", "Unknown Error" }, Form::unknown };
    if (error == nullptr)
        return unknown;
    try {
        // Rethrowing is how the type behind an exception_ptr is found. The first matching handler
        // wins, so the platform's types stand before std::exception, whose handler knows no number
        // and reports "0".
        std::rethrow_exception(error);
    } catch (const platform::Error& e) {
        const std::string id = std::to_string(e.errorID());
        if (!e.stackTrace().empty())
            return { { id, shortenStackTrace(e.stackTrace()) }, Form::trace };
        return { { id, e.message() }, Form::message };
    } catch (const platform::ErrorEvent& event) {
        return fromEvent(event);
    } catch (const std::exception& e) {
        return { { "0", e.what() }, Form::message };
    } catch (...) {
        return unknown;
    }
}

ErrorReport inState(Described described, std::string_view stateName)
{
    // With the state "play", the message "Boom" becomes "Boom in state play"; a stack trace and
    // "Unknown Error" pass through unchanged.
    if (described.form == Form::message)
        described.report.message += std::string(" in state ") + std::string(stateName);
    return described.report;
}

Described fromUncaught(const platform::UncaughtError& error)
{
    switch (error.kind) {
    case platform::UncaughtError::Kind::Error:
        if (!error.stackTrace.empty())
            return { { std::to_string(error.errorID), shortenStackTrace(error.stackTrace) }, Form::trace };
        return { { std::to_string(error.errorID), error.message }, Form::message };
    case platform::UncaughtError::Kind::ErrorEvent:
        // An error event has no trace to prefer, so its text is used directly and can take the
        // state's name.
        return { { std::to_string(error.errorID), error.message }, Form::message };
    case platform::UncaughtError::Kind::Other:
        break;
    }
    // A standard exception carries a text of its own; a thrown value that is no error has none.
    if (!error.message.empty())
        return { { "0", error.message }, Form::message };
    return { { "0", "Unknown Error" }, Form::unknown };
}

} // namespace

ErrorReport ErrorReport::of(const std::exception_ptr& error)
{
    return describe(error).report;
}

ErrorReport ErrorReport::of(const platform::ErrorEvent& event)
{
    return fromEvent(event).report;
}

ErrorReport ErrorReport::uncaught(const std::exception_ptr& error, std::string_view stateName)
{
    return inState(describe(error), stateName);
}

ErrorReport ErrorReport::uncaught(const platform::ErrorEvent& event, std::string_view stateName)
{
    return inState(fromEvent(event), stateName);
}

ErrorReport ErrorReport::uncaught(const platform::UncaughtError& error, std::string_view stateName)
{
    return inState(fromUncaught(error), stateName);
}

} // namespace zorvath
