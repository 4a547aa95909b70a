#pragma once

#include "data/Analytics.h"
#include "data/StoreManager.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "engine/events/TickProvider.h"
#include "features/FeatureManager.h"
#include "model/GameState.h"
#include "platform/Application.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/ErrorBoundary.h"
#include "platform/HeadlessBackend.h"
#include "platform/Lifecycle.h"
#include "platform/Stage.h"
#include "platform/Timers.h"
#include "platform/UncaughtError.h"
#include "services/BaseballSoundProvider.h"
#include "services/HelpScreens.h"
#include "services/TouchShotControl.h"
#include "states/delivery/DeliveryManager.h"
#include "states/delivery/DeliveryManagerProvider.h"
#include "support/FlowRandomSource.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingSoundDevice.h"
#include "support/ScriptedExtensionHost.h"
#include "support/TempDirectory.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zorvath_test_support {

// The game's long-lived pieces wired as the game controller wires them, on a headless stage:
// a manual clock moved by whole frames through Application::step, the three ticks, the real
// stores on a temporary directory, the game model, the touch shot input on the root, the
// features' manager, the help cards, a sound device that records every playback (each sound
// type a short silence) and analytics that record every call. Taps and keys go through the
// headless backend. Errors that escape a frame are caught by the error boundary and kept in
// `errors`, so a test can check that none happened.
class FlowFixture {
public:
    struct Options {
        // Landscape stage in pixels; 888 × 410 gives the art its native scale of 1.
        int width { 888 };
        int height { 410 };
        // Milliseconds of clock time per frame.
        int frameMilliseconds { 17 };
        // Render the stage after every frame (slow; only for tests that look at pixels).
        bool render { false };
        // Storage directory; the fixture's own temporary one when empty. A second launch on the
        // same file: destroy the first fixture, then build one on its directory.
        std::filesystem::path storage {};
    };

    FlowFixture();
    explicit FlowFixture(Options options);
    FlowFixture(const FlowFixture&) = delete;
    FlowFixture& operator=(const FlowFixture&) = delete;
    ~FlowFixture();

    // One frame: the clock moves on, then Application::step (timers, sounds, the frame event
    // with the ticks, and the render when asked for).
    void step();
    void step(int milliseconds);
    void steps(int count);
    // Frames until at least `seconds` of clock time have passed.
    void run(double seconds);
    // Frames until `done` holds (checked before each frame); false when `maxSeconds` ran out.
    bool runUntil(const std::function<bool()>& done, double maxSeconds = 30);

    // Input between frames, as the platform delivers it.
    void tap(const platform::DisplayObject& object);
    void tap(double stageX, double stageY);
    void pressKey(platform::KeyCode key);
    // Taps the left or right shot button (Strokes::SHOT_LEFT or SHOT_RIGHT).
    void tapShot(int shot);

    // Sound types started, oldest first; and how often one was started.
    [[nodiscard]] std::vector<std::string> soundsPlayed() const;
    [[nodiscard]] std::size_t soundCount(std::string_view soundType) const;
    // Forgets the sounds and analytics calls recorded so far.
    void clearRecordings();
    // Names of the analytics events, in order.
    [[nodiscard]] std::vector<std::string> analyticsEvents() const;

    // The game display, built over its frames on first use and put at the bottom of the game's
    // container at the display offset, as the game does at start-up.
    [[nodiscard]] zorvath::GameDisplay& display();
    // The delivery-manager pool on the display (built with it on first use).
    [[nodiscard]] zorvath::DeliveryManagerProvider& deliveries();

    // A new game at `level` (1 when omitted) of the level type `typeId`, as the level flow sets
    // it: the model reset and stored, the level and its speed, the shot input on the screen.
    // Features are not applied.
    void playLevel(int typeId, int level = 1);

    // The texts a player can see beneath `object`: every text field on it whose every holder up
    // to `object` (and `object` itself) is visible, in display order, repeats dropped.
    [[nodiscard]] static std::vector<std::string> visibleTexts(const platform::DisplayObject& object);

    // A stored value of the current game, read through the store.
    [[nodiscard]] int gameValue(std::string_view id) const;

    [[nodiscard]] const Options& options() const { return options_; }

private:
    struct ScreenSetup {
        ScreenSetup(const Options& options, platform::Stage& stage);
        ~ScreenSetup();
    };

    Options options_;
    platform::TempDirectory ownDirectory_;

public:
    platform::ManualClock clock;
    platform::Stage stage;

private:
    ScreenSetup screen_;

public:
    platform::HeadlessBackend backend { stage };
    // The application's root (the main class on the stage) and, at its bottom, the game's
    // container that holds the game display and the help cards.
    platform::DisplayObjectContainer root;
    platform::DisplayObjectContainer gameContainer;

    platform::Timers timers { clock };
    platform::RecordingSoundDevice soundDevice { clock };
    platform::ScriptedExtensionHost extensions;
    platform::Lifecycle lifecycle;
    platform::ErrorBoundary boundary;
    std::vector<platform::UncaughtError> errors;
    platform::RecordingAnalytics recorder;
    zorvath::Analytics analytics { recorder };
    FlowRandomSource random;

    engine::TickProvider ticks;
    engine::SoundManager soundManager;
    std::unique_ptr<zorvath::StoreManager> stores;
    std::unique_ptr<zorvath::GameState> gameState;
    zorvath::TouchShotControl shotControl;
    zorvath::FeatureManager featureManager;
    zorvath::BaseballSoundProvider baseballSounds { random };
    std::unique_ptr<zorvath::HelpScreens> helpScreens;

private:
    std::unique_ptr<zorvath::GameDisplay> display_;
    std::unique_ptr<zorvath::DeliveryManagerProvider> deliveries_;
    platform::Connection errorListening_;
    std::size_t soundsSeen_ { 0 };
    std::unique_ptr<platform::Application> app_;
};

} // namespace zorvath_test_support
