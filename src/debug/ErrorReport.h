#pragma once

#include "platform/Error.h"
#include "platform/UncaughtError.h"

#include <exception>
#include <string>
#include <string_view>

namespace zorvath {

// What an error report to the analytics service carries: the numeric error id as decimal text
// and a message.
struct ErrorReport {
    std::string id;
    std::string message;

    // A caught error: a platform::Error gives its id and its shortened stack trace (its message when
    // it has no trace); a platform::ErrorEvent its id and text; any other std::exception id "0" and
    // its message; anything else (or no exception) "0" and "Unknown Error".
    [[nodiscard]] static ErrorReport of(const std::exception_ptr& error);
    [[nodiscard]] static ErrorReport of(const platform::ErrorEvent& event);

    // As `of`, for an error no code caught: a report made from a message (not from a stack trace)
    // ends with " in state " and the name of the current state.
    [[nodiscard]] static ErrorReport uncaught(const std::exception_ptr& error, std::string_view stateName);
    [[nodiscard]] static ErrorReport uncaught(const platform::ErrorEvent& event, std::string_view stateName);
    // What the platform's error boundary caught: an error with a stack trace gives the shortened
    // trace, any other error or error event its message; anything else "0" and "Unknown Error".
    [[nodiscard]] static ErrorReport uncaught(const platform::UncaughtError& error, std::string_view stateName);

    friend bool operator==(const ErrorReport&, const ErrorReport&) = default;
};

} // namespace zorvath
