/*
 * Forwards game events to the analytics service: level events add their level and pass through
 * `event`, while start-up and error reports call the service directly. Exceptions caught here are
 * dropped without a log or a retry.
 */
#include "data/Analytics.h"

#include "config/AppConfig.h"
#include "debug/ErrorReport.h"

namespace zorvath {

void Analytics::start() noexcept
{
    // The string conversions sit inside the try as well, since they can allocate and throw.
    try {
        service_.start(std::string(AppConfig::analyticsId), std::string(AppConfig::version));
    } catch (...) { }
}

void Analytics::reportError(const std::exception_ptr& error) noexcept
{
    try {
        // A failure while building the report is swallowed here, before `logError` is reached.
        logError(ErrorReport::of(error));
    } catch (...) { }
}

void Analytics::logError(const ErrorReport& report) noexcept
{
    try {
        service_.logError(report.id, report.message);
    } catch (...) { }
}

void Analytics::screenResolution(int width, int height, double dpi) noexcept
{
    try {
        // The size goes out as one text, such as "1920 x 1080", while dpi stays a number.
        event("Screen resolution",
            { { "size", std::to_string(width) + " x " + std::to_string(height) }, { "dpi", dpi } });
    } catch (...) { }
}

void Analytics::soundState(bool on) noexcept
{
    event("Sound state", { { "sound", std::string(on ? "on" : "off") } });
}

void Analytics::soundStateSettingsMenu(bool on) noexcept
{
    event("Sound state (settings menu)", { { "sound", std::string(on ? "on" : "off") } });
}

void Analytics::lifeNumberLost(int wicket, int level) noexcept
{
    try {
        // The count is part of the event name, so a second wicket is logged as "Life 2 lost".
        levelEvent("Life " + std::to_string(wicket) + " lost", level);
    } catch (...) { }
}

void Analytics::gameDuration(double minutes) noexcept
{
    event("Game duration", { { "time", minutes } });
}

void Analytics::event(const std::string& name, const platform::AnalyticsParameters& parameters) noexcept
{
    try {
        service_.logEvent(name, parameters);
    } catch (...) { }
}

void Analytics::levelEvent(const std::string& name, int level) noexcept
{
    event(name, { { "level", static_cast<double>(level) } });
}

} // namespace zorvath
