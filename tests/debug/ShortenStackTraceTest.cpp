/*
 * Checks that a trace is cut down to its lines containing ".cpp:" and a line number, and comes
 * back whole when no line qualifies.
 */
#include "debug/ShortenStackTrace.h"

#include <gtest/gtest.h>

namespace {

using zorvath::shortenStackTrace;

TEST(ShortenStackTrace, KeepsOnlyLinesNamingASourceFileAndLine)
{
    struct Case {
        const char* trace;
        const char* expected;
    };
    // Kept lines lose their "\n" but not a "\r" before it, so "Game.cpp:9\r\n" ends up as
    // "Game.cpp:9\r".
    const Case cases[] = {
        { "Error: boom\n  at engine::run()\n\tat Game.cpp:12\n\tat Main.cpp:3", "\tat Game.cpp:12\tat Main.cpp:3" },
        { "Error: boom\n  at somewhere\n", "Error: boom\n  at somewhere\n" },
        { "", "" },
        { "Splash.cpp:7 first\r\nnothing\r\nGame.cpp:9\r\n", "Splash.cpp:7 first\rGame.cpp:9\r" },
        // The extension must be followed directly by the colon.
        { "Game.cpp line 3\nGame.cppx:4\nGame.h:5", "Game.cpp line 3\nGame.cppx:4\nGame.h:5" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortenStackTrace(c.trace), c.expected) << c.trace;
}

} // namespace
