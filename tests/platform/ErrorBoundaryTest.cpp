/*
 * Runs callables through an error boundary and checks that whatever they throw becomes a report to
 * the listener and a false result, never an exception in the caller. Reports are copied as they
 * arrive and compared afterwards by position, so the order of the calls matters.
 */
#include "platform/ErrorBoundary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using platform::ErrorBoundary;
using platform::UncaughtError;

namespace {

TEST(ErrorBoundary, TellsTheThreeKindsApart)
{
    ErrorBoundary boundary;
    std::vector<UncaughtError> reports;
    auto listening = boundary.uncaughtError.connect([&](const UncaughtError& error) { reports.push_back(error); });

    // A callable that returns normally gives true and adds no report, which is why six calls below
    // leave five reports.
    EXPECT_TRUE(boundary.run([] {}));
    EXPECT_FALSE(boundary.run([] { throw platform::Error("bad state", 1009, "at Game.update()"); }));
    EXPECT_FALSE(boundary.run([] { throw platform::ErrorEvent { 3101, "late failure" }; }));
    EXPECT_FALSE(boundary.run([] { throw std::out_of_range("index"); }));
    EXPECT_FALSE(boundary.run([] { throw 42; }));
    // Reports an event directly, with nothing thrown, and it is classified like a thrown one.
    boundary.report(platform::ErrorEvent { 2044, "unhandled event" });

    ASSERT_EQ(reports.size(), 5u);
    EXPECT_EQ(reports[0].kind, UncaughtError::Kind::Error);
    EXPECT_EQ(reports[0].errorID, 1009);
    EXPECT_EQ(reports[0].message, "bad state");
    EXPECT_EQ(reports[0].stackTrace, "at Game.update()");
    EXPECT_EQ(reports[1].kind, UncaughtError::Kind::ErrorEvent);
    EXPECT_EQ(reports[1].errorID, 3101);
    EXPECT_EQ(reports[1].message, "late failure");
    EXPECT_EQ(reports[2].kind, UncaughtError::Kind::Other);
    // Neither a standard exception nor a thrown int carries an error number here; the kind is
    // Other and the number of the exception's report is 0.
    EXPECT_EQ(reports[2].errorID, 0);
    EXPECT_EQ(reports[3].kind, UncaughtError::Kind::Other);
    EXPECT_EQ(reports[4].kind, UncaughtError::Kind::ErrorEvent);
    EXPECT_EQ(reports[4].errorID, 2044);
}

TEST(ErrorBoundary, AFailingHandlerIsContainedToo)
{
    ErrorBoundary boundary;
    // The handler throws while it is being told of the first error. That second exception must not
    // escape run, nor be counted as another report, nor spoil the next run.
    auto listening = boundary.uncaughtError.connect([](const UncaughtError&) { throw std::runtime_error("handler"); });
    EXPECT_FALSE(boundary.run([] { throw platform::Error("first"); }));
    EXPECT_TRUE(boundary.run([] {}));
    EXPECT_EQ(boundary.reportCount(), 1u);
}

} // namespace
