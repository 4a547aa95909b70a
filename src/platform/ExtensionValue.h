#pragma once

#include <string>
#include <variant>

namespace platform {

// A value passed to or returned by a native extension; monostate is no value.
using ExtensionValue = std::variant<std::monostate, bool, int, double, std::string>;

// Readers of a call's result: a missing or mistyped value reads as false, 0 or empty.
[[nodiscard]] inline bool readBool(const ExtensionValue& value)
{
    const bool* flag = std::get_if<bool>(&value);
    return flag != nullptr && *flag;
}

[[nodiscard]] inline int readInt(const ExtensionValue& value)
{
    const int* number = std::get_if<int>(&value);
    return number != nullptr ? *number : 0;
}

// An integer is a number too.
[[nodiscard]] inline double readDouble(const ExtensionValue& value)
{
    if (const double* number = std::get_if<double>(&value))
        return *number;
    if (const int* number = std::get_if<int>(&value))
        return *number;
    return 0;
}

[[nodiscard]] inline std::string readText(const ExtensionValue& value)
{
    const std::string* text = std::get_if<std::string>(&value);
    return text != nullptr ? *text : std::string();
}

// A status report of an extension: a code and a level word.
struct StatusEvent {
    std::string code;
    std::string level;
};

} // namespace platform
