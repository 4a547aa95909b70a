/*
 * Checks how an error of unknown type becomes a code and a message, both directly and after a
 * platform error boundary has caught it. The table rows pair an exception pointer with the exact
 * report expected. Where an error carries a stack trace, the shortened trace replaces the message
 * and no state name is added. Otherwise the uncaught route appends " in state " and the name,
 * except for an unrecognised error, which stays "Unknown Error".
 */
#include "debug/ErrorReport.h"

#include "platform/ErrorBoundary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using zorvath::ErrorReport;

// Really throwing and catching gives a pointer that holds the error under its own type E, so one
// table can mix platform errors, a standard exception and a bare int.
template <typename E> std::exception_ptr thrown(E error)
{
    try {
        throw error;
    } catch (...) {
        return std::current_exception();
    }
}

TEST(ErrorReport, DescribesEachKindOfError)
{
    struct Case {
        std::exception_ptr error;
        ErrorReport caught;
        ErrorReport uncaught;
    };
    // A null pointer is accepted input and reports the same as the unrecognised int: code "0" and
    // no state name on either route.
    const Case cases[] = {
        { thrown(platform::Error("disk full", 3103)), { "3103", "disk full" },
            { "3103", "disk full in state states.game.InitDelivery" } },
        { thrown(platform::Error("disk full", -7, "Error\n\tat Store.cpp:10\n\tat Game.cpp:2")),
            { "-7", "\tat Store.cpp:10\tat Game.cpp:2" }, { "-7", "\tat Store.cpp:10\tat Game.cpp:2" } },
        { thrown(platform::ErrorEvent { 2032, "stream error" }), { "2032", "stream error" },
            { "2032", "stream error in state states.game.InitDelivery" } },
        { thrown(std::runtime_error("plain")), { "0", "plain" }, { "0", "plain in state states.game.InitDelivery" } },
        { thrown(42), { "0", "Unknown Error" }, { "0", "Unknown Error" } },
        { nullptr, { "0", "Unknown Error" }, { "0", "Unknown Error" } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorReport::of(c.error), c.caught) << c.caught.message;
        EXPECT_EQ(ErrorReport::uncaught(c.error, "states.game.InitDelivery"), c.uncaught) << c.caught.message;
    }
}

// The same errors escaping a dispatch reach the report through the platform's error boundary.
TEST(ErrorReport, DescribesWhatTheErrorBoundaryCaught)
{
    const std::pair<std::exception_ptr, ErrorReport> cases[] = {
        { thrown(platform::Error("disk full", 3103)), { "3103", "disk full in state states.game.Splash" } },
        { thrown(platform::Error("disk full", -7, "Error\n\tat Store.cpp:10\n\tat Game.cpp:2")),
            { "-7", "\tat Store.cpp:10\tat Game.cpp:2" } },
        { thrown(platform::ErrorEvent { 2032, "stream error" }),
            { "2032", "stream error in state states.game.Splash" } },
        { thrown(std::runtime_error("plain")), { "0", "plain in state states.game.Splash" } },
        { thrown(42), { "0", "Unknown Error" } },
    };
    for (const auto& [error, expected] : cases) {
        platform::ErrorBoundary boundary;
        std::vector<ErrorReport> reports;
        const platform::Connection listening
            = boundary.uncaughtError.connect([&](const platform::UncaughtError& caught) {
                  reports.push_back(ErrorReport::uncaught(caught, "states.game.Splash"));
              });
        boundary.run([&] { std::rethrow_exception(error); });
        // Ends the test on a wrong count, since the next line indexes the first report.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], expected) << expected.message;
    }
}

TEST(ErrorReport, ErrorEventsAndMissingStates)
{
    const platform::ErrorEvent event { 1502, "timeout" };
    EXPECT_EQ(ErrorReport::of(event), (ErrorReport { "1502", "timeout" }));
    // The state name is appended as plain text, so "null" appears literally in the message.
    EXPECT_EQ(ErrorReport::uncaught(event, "null"), (ErrorReport { "1502", "timeout in state null" }));
}

} // namespace
