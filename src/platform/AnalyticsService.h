#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using AnalyticsValue = std::variant<std::string, double>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

// The usage-report service. Every call returns at once and never fails the caller; calls made
// before `start` are kept and sent once it has run.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void start(const std::string& applicationKey, const std::string& version) = 0;
    virtual void logEvent(const std::string& name, const AnalyticsParameters& parameters = {}) = 0;
    virtual void logError(const std::string& id, const std::string& message) = 0;
};

} // namespace platform
