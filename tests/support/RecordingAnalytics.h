#pragma once

#include "platform/AnalyticsService.h"

#include <string>
#include <vector>

namespace platform {

// Keeps every analytics call in order, for tests to read.
class RecordingAnalytics final : public AnalyticsService {
public:
    struct Call {
        std::string kind; // "start", "event" or "error"
        std::string name; // the event's name; the version for a start
        AnalyticsParameters parameters;
        std::string id;
        std::string message;
    };

    void start(const std::string& applicationKey, const std::string& version) override
    {
        key = applicationKey;
        calls.push_back(Call { "start", version, {}, {}, {} });
    }
    void logEvent(const std::string& name, const AnalyticsParameters& parameters = {}) override
    {
        calls.push_back(Call { "event", name, parameters, {}, {} });
    }
    void logError(const std::string& id, const std::string& message) override
    {
        calls.push_back(Call { "error", {}, {}, id, message });
    }

    [[nodiscard]] std::vector<Call> errors() const
    {
        std::vector<Call> result;
        for (const Call& call : calls) {
            if (call.kind == "error")
                result.push_back(call);
        }
        return result;
    }

    std::string key;
    std::vector<Call> calls;
};

} // namespace platform
