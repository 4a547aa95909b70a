/*
 * Checks what the Analytics wrapper passes on to the platform service behind it, by handing it a
 * recorder and reading back what arrived. A table of calls covers the events, a second test covers
 * the start call and the error reports, and the last one swaps the recorder for a service that
 * throws from its methods.
 */
#include "data/Analytics.h"

#include "config/AppConfig.h"
#include "debug/ErrorReport.h"
#include "platform/Error.h"
#include "support/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

using platform::AnalyticsParameters;
using zorvath::Analytics;

TEST(Analytics, EachCallSendsItsEventAndParameters)
{
    // A row pairs one call with the exact event name and parameters it must give. Whole numbers
    // are expected as doubles, so lifeLost(5) gives "level" 5.0. lifeNumberLost(4, 7) puts its
    // first argument into the name, "Life 4 lost", and only the second into the parameters.
    const struct {
        std::function<void(Analytics&)> call;
        std::string name;
        AnalyticsParameters parameters;
    } cases[] = {
        { [](Analytics& a) { a.screenResolution(1920, 1080, 160); }, "Screen resolution",
            { { "size", std::string("1920 x 1080") }, { "dpi", 160.0 } } },
        { [](Analytics& a) { a.pause(); }, "Pause", {} },
        { [](Analytics& a) { a.mainPlay(); }, "Main - Play", {} },
        { [](Analytics& a) { a.resume(); }, "Resume", {} },
        { [](Analytics& a) { a.restart(); }, "Re-start", {} },
        { [](Analytics& a) { a.quitButton(); }, "Quit button", {} },
        { [](Analytics& a) { a.soundState(false); }, "Sound state", { { "sound", std::string("off") } } },
        { [](Analytics& a) { a.soundStateSettingsMenu(true); }, "Sound state (settings menu)",
            { { "sound", std::string("on") } } },
        { [](Analytics& a) { a.ratingScreenDisplayed(); }, "Rating - screen displayed", {} },
        { [](Analytics& a) { a.lifeLost(5); }, "Life lost", { { "level", 5.0 } } },
        { [](Analytics& a) { a.lifeNumberLost(4, 7); }, "Life 4 lost", { { "level", 7.0 } } },
        { [](Analytics& a) { a.gameOver(2); }, "Game over", { { "level", 2.0 } } },
        { [](Analytics& a) { a.lifeGained(3); }, "Life gained", { { "level", 3.0 } } },
        { [](Analytics& a) { a.superSixtySecs(9); }, "Super sixty secs", { { "level", 9.0 } } },
        { [](Analytics& a) { a.tvSmashed(); }, "TV smashed", {} },
        { [](Analytics& a) { a.gameDuration(1.5); }, "Game duration", { { "time", 1.5 } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each row keeps earlier events out of the count, so calls[0] below
        // belongs to this row.
        platform::RecordingAnalytics recorder;
        Analytics analytics(recorder);
        c.call(analytics);
        // Must be an ASSERT: with no call recorded, calls[0] would read past the end of the
        // vector. It also ends the whole test, so later rows are not tried.
        ASSERT_EQ(recorder.calls.size(), 1u);
        EXPECT_EQ(recorder.calls[0].kind, "event");
        EXPECT_EQ(recorder.calls[0].name, c.name);
        EXPECT_EQ(recorder.calls[0].parameters, c.parameters);
    }
}

TEST(Analytics, StartAndErrorReports)
{
    platform::RecordingAnalytics recorder;
    Analytics analytics(recorder);

    analytics.start();
    analytics.reportError(std::make_exception_ptr(platform::Error("no such table: help", 1)));
    // An int is no exception class and carries neither code nor text, so the fallback id "0" and
    // message "Unknown Error" are expected for it.
    analytics.reportError(std::make_exception_ptr(42));

    // The start call is recorded too, at index 0, so the two errors sit at 1 and 2.
    ASSERT_EQ(recorder.calls.size(), 3u);
    EXPECT_EQ(recorder.key, zorvath::AppConfig::analyticsId);
    EXPECT_EQ(recorder.calls[0].name, zorvath::AppConfig::version);
    EXPECT_EQ(recorder.calls[1].id, "1");
    EXPECT_EQ(recorder.calls[1].message, "no such table: help");
    EXPECT_EQ(recorder.calls[2].id, "0");
    EXPECT_EQ(recorder.calls[2].message, "Unknown Error");
}

// Throws from each method the wrapper can reach, so that the test below sees whether an exception
// gets through to the caller.
class ThrowingService final : public platform::AnalyticsService {
public:
    void start(const std::string&, const std::string&) override { throw std::runtime_error("down"); }
    void logEvent(const std::string&, const AnalyticsParameters&) override { throw std::runtime_error("down"); }
    void logError(const std::string&, const std::string&) override { throw std::runtime_error("down"); }
};

TEST(Analytics, AFailingServiceNeverFailsTheCaller)
{
    ThrowingService service;
    Analytics analytics(service);
    // One call for each service method: start, logEvent by way of an event, and logError.
    EXPECT_NO_THROW(analytics.start());
    EXPECT_NO_THROW(analytics.lifeNumberLost(1, 1));
    EXPECT_NO_THROW(analytics.reportError(std::make_exception_ptr(std::runtime_error("x"))));
}

} // namespace
