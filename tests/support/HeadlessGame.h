#pragma once

#include "Zorvath.h"
#include "model/SeededRandomSource.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/ErrorBoundary.h"
#include "platform/HeadlessBackend.h"
#include "platform/Lifecycle.h"
#include "platform/MobileServices.h"
#include "platform/NativeExtensionHost.h"
#include "platform/SimulatedAdNetwork.h"
#include "platform/Stage.h"
#include "platform/Timers.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingSoundDevice.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvath {

// The whole game as `main` runs it, headless: the real Zorvath and Game on a stage of the given
// size, the stores and the analytics in `dataDirectory`, the simulated advert network, a sound
// device that records, a link opener that only records, and a manual clock that moves 60 frames a second (frame n lasts
// floor(1000(n + 1) / 60) - floor(1000n / 60) ms), so two runs of one script are identical. The
// sounds are registered before the first frame, so no frame depends on how fast they are made.
class HeadlessGame {
public:
    struct Options {
        int width { 480 };
        int height { 270 };
        std::uint64_t seed { 1 };
        // Synthesise the real sounds (slow); otherwise every sound is a short stub.
        bool realSounds { false };
        platform::SimulatedAdSettings adverts {};
        // Where the game's analytics calls go, given the game's clock; the recording `analytics`
        // when none.
        std::function<platform::AnalyticsService&(const platform::Clock&)> analytics;
    };

    HeadlessGame(const std::filesystem::path& dataDirectory, Options options);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame();

    // One frame of the main loop; false once the application was asked to quit.
    bool step();
    void steps(int count);
    // Frames until `done` holds (checked before each frame); false when `maxFrames` ran out.
    template <typename Predicate> bool stepUntil(Predicate done, int maxFrames)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (done())
                return true;
            step();
        }
        return done();
    }

    // The system closing the application: its quit request, handled as the next frame begins.
    void quit();
    [[nodiscard]] bool quitRequested() const { return application_->quitRequested(); }
    // The application losing or regaining the foreground, at once.
    void deactivate();
    void activate();
    // The stage composed as it is now, written as a PNG file.
    void screenshot(const std::string& path);

    [[nodiscard]] std::uint64_t frame() const { return frame_; }
    [[nodiscard]] std::string_view stateName() { return zorvath->game().currentStateName(); }
    [[nodiscard]] Game& game() { return zorvath->game(); }

    platform::ManualClock clock;
    platform::Timers timers { clock };
    platform::Lifecycle lifecycle;
    platform::Stage stage;
    platform::HeadlessBackend backend { stage };
    platform::RecordingSoundDevice sound { clock };
    platform::RecordingAnalytics analytics;
    platform::NativeExtensionHost extensions;
    platform::ErrorBoundary errors;
    platform::MobileServices mobileServices { [] { return false; } };
    SeededRandomSource random;
    platform::SimulatedAdNetwork adverts;
    // The addresses the game asked the system to open, oldest first; none is opened.
    std::vector<std::string> urlsOpened;
    std::unique_ptr<Zorvath> zorvath;

private:
    std::unique_ptr<platform::Application> application_;
    std::uint64_t frame_ { 0 };
};

} // namespace zorvath
