#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

// The platform's error: a numeric id, a message and, where the compiler gives one, a stack trace.
class Error : public std::runtime_error {
public:
    explicit Error(std::string message, int errorID = 0, std::string stackTrace = {})
        : std::runtime_error(message)
        , errorID_(errorID)
        , stackTrace_(std::move(stackTrace))
    { }

    [[nodiscard]] int errorID() const { return errorID_; }
    [[nodiscard]] std::string message() const { return what(); }
    [[nodiscard]] const std::string& stackTrace() const { return stackTrace_; }

private:
    int errorID_;
    std::string stackTrace_;
};

// A failure that the platform reports later, as an event with an id and a text.
struct ErrorEvent {
    int errorID { 0 };
    std::string text;
};

} // namespace platform
