#pragma once

#include "Trace.h"
#include "platform/AnalyticsService.h"

#include <functional>

namespace zorvath::autoplay {

// Passes every call on to the real service and writes it to the trace.
class TracingAnalytics final : public platform::AnalyticsService {
public:
    TracingAnalytics(platform::AnalyticsService& service, Trace& trace, std::function<std::uint64_t()> frame)
        : service_(service)
        , trace_(trace)
        , frame_(std::move(frame))
    { }

    void start(const std::string& applicationKey, const std::string& version) override;
    void logEvent(const std::string& name, const platform::AnalyticsParameters& parameters = {}) override;
    void logError(const std::string& id, const std::string& message) override;

private:
    platform::AnalyticsService& service_;
    Trace& trace_;
    std::function<std::uint64_t()> frame_;
};

} // namespace zorvath::autoplay
