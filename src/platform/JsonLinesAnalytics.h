#pragma once

#include "platform/AnalyticsService.h"
#include "platform/Clock.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace platform {

// The analytics stand-in: one JSON object per call, one call per line, appended to
// "analytics.jsonl" in the storage directory. The application key only starts the service and
// is never written. When the file would pass `maxBytes` it becomes "analytics.jsonl.1" (replacing
// the one before) and a new file begins. A failure to write loses the line, nothing else.
class JsonLinesAnalytics final : public AnalyticsService {
public:
    static constexpr std::uintmax_t DEFAULT_MAX_BYTES = 1024 * 1024;
    static constexpr std::size_t MAX_KEPT_BEFORE_START = 1000;

    JsonLinesAnalytics(
        std::filesystem::path storageDirectory, const Clock& clock, std::uintmax_t maxBytes = DEFAULT_MAX_BYTES);

    void start(const std::string& applicationKey, const std::string& version) noexcept override;
    void logEvent(const std::string& name, const AnalyticsParameters& parameters = {}) noexcept override;
    void logError(const std::string& id, const std::string& message) noexcept override;

    [[nodiscard]] std::filesystem::path file() const { return directory_ / "analytics.jsonl"; }

private:
    void record(std::string fields);
    void write(const std::string& line);
    [[nodiscard]] std::string text(const std::string& value) const;

    std::filesystem::path directory_;
    const Clock& clock_;
    std::uintmax_t maxBytes_;
    std::string key_;
    bool started_ { false };
    std::uint64_t sequence_ { 0 };
    std::vector<std::string> kept_;
    std::ofstream out_;
    std::uintmax_t size_ { 0 };
};

} // namespace platform
