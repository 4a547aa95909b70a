/*
 * Turns each call into one JSON line and appends it to a size-limited file. The public calls build
 * the fields with text(), which masks the key; record() adds the time, then keeps the line until
 * start() or numbers it, and write() puts it on disk. The public calls swallow exceptions, so a
 * failed log never reaches the caller.
 */
#include "platform/JsonLinesAnalytics.h"

#include "platform/JsonText.h"

#include <system_error>

namespace platform {

JsonLinesAnalytics::JsonLinesAnalytics(
    std::filesystem::path storageDirectory, const Clock& clock, std::uintmax_t maxBytes)
    : directory_(std::move(storageDirectory))
    , clock_(clock)
    , maxBytes_(maxBytes)
{ }

std::string JsonLinesAnalytics::text(const std::string& value) const
{
    // An empty key is found at every position, so without this test the loop below would insert
    // asterisks without end.
    if (key_.empty() || value.find(key_) == std::string::npos)
        return jsonString(value);
    std::string redacted = value;
    // The search resumes after the three asterisks just written, so a replacement is not scanned
    // again: with key "ab", "xabab" becomes "x***ab" and then "x******".
    for (std::size_t at = redacted.find(key_); at != std::string::npos; at = redacted.find(key_, at + 3))
        redacted.replace(at, key_.size(), "***");
    return jsonString(redacted);
}

void JsonLinesAnalytics::start(const std::string& applicationKey, const std::string& version) noexcept
{
    try {
        if (started_)
            return;
        // Both members must be set before record() runs, or the start line would itself be kept
        // instead of written.
        key_ = applicationKey;
        started_ = true;
        record("\"kind\":\"start\",\"version\":" + text(version));
        // What was logged before the start follows it, in its order and with its own time; it
        // was made before the key was known, so it is checked for the key now.
        for (std::string& fields : kept_) {
            for (std::size_t at = fields.find(key_); !key_.empty() && at != std::string::npos;
                 at = fields.find(key_, at + 3))
                fields.replace(at, key_.size(), "***");
            write("{\"seq\":" + std::to_string(++sequence_) + ',' + fields + "}\n");
        }
        kept_.clear();
    } catch (...) { }
}

void JsonLinesAnalytics::logEvent(const std::string& name, const AnalyticsParameters& parameters) noexcept
{
    try {
        std::string fields = "\"kind\":\"event\",\"name\":" + text(name) + ",\"parameters\":{";
        bool first = true;
        for (const auto& [parameter, value] : parameters) {
            if (!first)
                fields += ',';
            first = false;
            fields += text(parameter) + ':';
            if (const auto* number = std::get_if<double>(&value))
                fields += jsonNumber(*number);
            else
                fields += text(std::get<std::string>(value));
        }
        fields += '}';
        record(std::move(fields));
    } catch (...) { }
}

void JsonLinesAnalytics::logError(const std::string& id, const std::string& message) noexcept
{
    try {
        record("\"kind\":\"error\",\"id\":" + text(id) + ",\"message\":" + text(message));
    } catch (...) { }
}

void JsonLinesAnalytics::record(std::string fields)
{
    std::string timed = "\"ms\":" + std::to_string(clock_.getTimer()) + ',' + fields;
    if (!started_) {
        // Once the list is full, later lines are dropped and the earliest ones stay.
        if (kept_.size() < MAX_KEPT_BEFORE_START)
            kept_.push_back(std::move(timed));
        return;
    }
    // The number is used up before the write is tried, so a line that is lost leaves a gap in
    // "seq".
    write("{\"seq\":" + std::to_string(++sequence_) + ',' + timed + "}\n");
}

void JsonLinesAnalytics::write(const std::string& line)
{
    std::error_code error;
    if (!out_.is_open()) {
        out_.open(file(), std::ios::binary | std::ios::app);
        if (!out_)
            return;
        // The file is opened for appending and may already hold lines, so the count starts from
        // its present length.
        size_ = std::filesystem::file_size(file(), error);
        if (error)
            size_ = 0;
    }
    // With a limit of 100 and 90 bytes in the file, a 10-byte line still fits and an 11-byte one
    // starts a new file. An empty file takes a line of any length, so an oversized line does not
    // cause a rename.
    if (size_ > 0 && size_ + line.size() > maxBytes_) {
        out_.close();
        std::filesystem::rename(file(), directory_ / "analytics.jsonl.1", error);
        out_.clear();
        out_.open(file(), std::ios::binary | std::ios::trunc);
        size_ = 0;
        if (!out_)
            return;
    }
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    out_.flush();
    if (!out_) {
        // Try again on the next call, with a fresh stream.
        out_.close();
        out_.clear();
        return;
    }
    size_ += line.size();
}

} // namespace platform
