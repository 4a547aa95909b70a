/*
 * Builds JSON objects and appends them to a file, one a line. TraceLine holds an object without
 * its closing brace: the constructor opens it, the typed methods turn a value into JSON and pass
 * it to field(), and str() closes a copy, so fields can still be added afterwards.
 */
#include "Trace.h"

#include "platform/JsonText.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace zorvath::autoplay {

TraceLine::TraceLine(std::uint64_t frame, std::string_view type)
    : fields_("{\"frame\":" + std::to_string(frame) + ",\"type\":" + platform::jsonString(type))
{ }

TraceLine& TraceLine::field(std::string_view key, std::string_view value)
{
    // Needs no test for a first field, as the constructor has already written two. The value goes
    // in unquoted and must be JSON by now.
    fields_ += ',';
    fields_ += platform::jsonString(key);
    fields_ += ':';
    fields_ += value;
    return *this;
}

TraceLine& TraceLine::text(std::string_view key, std::string_view value)
{
    return field(key, platform::jsonString(value));
}

TraceLine& TraceLine::number(std::string_view key, double value)
{
    return field(key, platform::jsonNumber(value));
}

TraceLine& TraceLine::integer(std::string_view key, std::int64_t value)
{
    return field(key, std::to_string(value));
}

TraceLine& TraceLine::boolean(std::string_view key, bool value)
{
    return field(key, value ? "true" : "false");
}

TraceLine& TraceLine::json(std::string_view key, std::string_view value)
{
    return field(key, value);
}

Trace::Trace(const std::filesystem::path& file)
    : out_(std::fopen(file.c_str(), "a"))
{
    if (out_ == nullptr)
        throw std::runtime_error("cannot open the trace " + file.string() + ": " + std::strerror(errno));
}

Trace::~Trace()
{
    // Not null here: the constructor throws on a failed open, and then no destructor runs.
    std::fclose(out_);
}

void Trace::write(const TraceLine& line)
{
    const std::string text = line.str() + "\n";
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fflush(out_);
}

} // namespace zorvath::autoplay
