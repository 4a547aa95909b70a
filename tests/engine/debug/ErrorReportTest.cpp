/*
 * Turns exception pointers and error events into a code and a message, once as errors that were
 * caught and once as errors that escaped, where the message can also name the current state. A
 * table holds both expected reports side by side, so each error runs through both conversions.
 */
#include "debug/ErrorReport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using zorvath::ErrorReport;

// A real throw and catch stores the error under its type E, the type a later rethrow is matched
// against.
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
    // A stack trace takes the place of the message, loses its first line and its line breaks, and
    // gets no state added. An int or a null pointer gives code 0 and no state either.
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

TEST(ErrorReport, ErrorEventsAndMissingStates)
{
    const platform::ErrorEvent event { 1502, "timeout" };
    EXPECT_EQ(ErrorReport::of(event), (ErrorReport { "1502", "timeout" }));
    // The text "null" is added like the name of a state.
    EXPECT_EQ(ErrorReport::uncaught(event, "null"), (ErrorReport { "1502", "timeout in state null" }));
}

} // namespace
