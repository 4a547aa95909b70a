#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace zorvath::autoplay {

// One line of the trace: a JSON object that starts with the frame and the kind of thing that
// happened, then the fields in the order they are added.
class TraceLine {
public:
    TraceLine(std::uint64_t frame, std::string_view type);

    TraceLine& text(std::string_view key, std::string_view value);
    TraceLine& number(std::string_view key, double value);
    TraceLine& integer(std::string_view key, std::int64_t value);
    TraceLine& boolean(std::string_view key, bool value);
    // A value that is JSON already (an object of parameters).
    TraceLine& json(std::string_view key, std::string_view value);

    [[nodiscard]] std::string str() const { return fields_ + "}"; }

private:
    TraceLine& field(std::string_view key, std::string_view value);

    std::string fields_;
};

// The JSON-lines trace, appended to and flushed line by line, so a run that ends at once loses
// nothing it wrote.
class Trace {
public:
    // Throws std::runtime_error when the file cannot be opened for appending.
    explicit Trace(const std::filesystem::path& file);
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;
    ~Trace();

    void write(const TraceLine& line);

private:
    std::FILE* out_;
};

} // namespace zorvath::autoplay
