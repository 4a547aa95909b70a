#pragma once

#include "platform/Error.h"
#include "platform/Signal.h"
#include "platform/UncaughtError.h"

#include <cstddef>
#include <functional>

namespace platform {

// Runs each top-level dispatch so that nothing it throws escapes: the error goes to the
// `uncaughtError` listeners, the rest of that dispatch is dropped and the next runs as usual.
class ErrorBoundary {
public:
    // True when `work` returned, false when it threw.
    bool run(const std::function<void()>& work) noexcept;
    // A failure that reached the platform as an event rather than as a throw.
    void report(const ErrorEvent& event) noexcept;

    [[nodiscard]] std::size_t reportCount() const { return reportCount_; }

    Signal<const UncaughtError&> uncaughtError;

private:
    void deliver(const UncaughtError& error) noexcept;

    std::size_t reportCount_ { 0 };
};

} // namespace platform
