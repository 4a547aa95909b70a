#pragma once

#include <string>

namespace platform {

// What escaped a top-level dispatch.
struct UncaughtError {
    enum class Kind {
        // A platform::Error: id, message and perhaps a stack trace.
        Error,
        // A platform::ErrorEvent: a failure reported later, with an id and a text (the message).
        ErrorEvent,
        // Anything else: a standard exception (its text is the message) or a thrown value.
        Other,
    };

    Kind kind { Kind::Other };
    int errorID { 0 };
    std::string message;
    std::string stackTrace;
};

} // namespace platform
