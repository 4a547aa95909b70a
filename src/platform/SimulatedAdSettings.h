#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// How the simulated advert network behaves.
struct SimulatedAdSettings {
    enum class LoadOutcome {
        success,
        failure,
        // The load is never answered.
        none,
    };

    // "success", "failure" or "none"; none for any other text.
    [[nodiscard]] static std::optional<LoadOutcome> outcomeNamed(std::string_view name)
    {
        if (name == "success")
            return LoadOutcome::success;
        if (name == "failure")
            return LoadOutcome::failure;
        if (name == "none")
            return LoadOutcome::none;
        return std::nullopt;
    }

    std::int64_t loadDelayMilliseconds { 1500 };
    // When a load answered late succeeds.
    std::int64_t lateLoadMilliseconds { 8000 };
    LoadOutcome loadOutcome { LoadOutcome::success };
    // Screen pixels per advert point.
    double scaleFactor { 1 };
    // How long a rewarded video plays before its reward is earned.
    std::int64_t videoMilliseconds { 15000 };
    // How long a video whose playback failed stays up, showing the failure, unless closed first.
    std::int64_t failedVideoMilliseconds { 4000 };
    // How long after closing a late completion report comes.
    std::int64_t lateCompletionMilliseconds { 3000 };
    // How long a banner's landing page stays open after a click.
    std::int64_t bannerLandingMilliseconds { 2000 };
};

} // namespace platform
