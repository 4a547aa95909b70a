#pragma once

#include "GameParts.h"
#include "config/AppConfig.h"
#include "data/Analytics.h"
#include "data/StoreManager.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "engine/events/TickProvider.h"
#include "engine/fsm/StateMachine.h"
#include "features/FeatureManager.h"
#include "model/GameState.h"
#include "platform/Application.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/ErrorBoundary.h"
#include "platform/HeadlessBackend.h"
#include "platform/Lifecycle.h"
#include "platform/SimulatedAdNetwork.h"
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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvath_test_support {

// The game's long-lived parts built by the game's own wiring (GameParts) on a headless stage,
// with services of the fixture's choosing: a manual clock moved by whole frames through
// Application::step, the real stores on a temporary directory, a sound device that records every
// playback (each sound type a short silence), analytics that record every call, a scripted
// random source, an extension host with the simulated advert network or none, and a link opener
// that records the addresses. The parts that need the game display (the display itself, the
// pause button, the level features, the delivery pool, the pause menu and the game's states on
// `machine`) are built on first use of `display`. Taps and keys go through the headless backend.
// Errors that escape a frame are caught by the error boundary and kept in `errors`, so a test
// can check that none happened.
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
        // The simulated advert network on the extension host, with these settings; none when
        // empty, so that no advert call is answered.
        std::optional<platform::SimulatedAdSettings> adverts {};
        // The build's platform text, as the game's states see it.
        std::string platform { zorvath::AppConfig::platform };
        // Every level of every game is this level type; the drawn sequence when none.
        std::optional<int> levelType {};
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

    // The game display, built over its frames on first use, with the rest of the game's parts,
    // as the game builds them at start-up.
    [[nodiscard]] zorvath::GameDisplay& display();
    // The delivery-manager pool on the display (built with it on first use).
    [[nodiscard]] zorvath::DeliveryManagerProvider& deliveries();
    // Every part of the game; those that need the display only once `display` was used.
    [[nodiscard]] zorvath::GameParts& parts() { return *parts_; }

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
    // The advert network on `extensions`; none unless the options ask for one.
    std::unique_ptr<platform::SimulatedAdNetwork> network;
    // The addresses the menu screens opened, oldest first.
    std::vector<std::string> urlsOpened;

    engine::TickProvider ticks;
    // The game's machine, on the fixed tick; the game's states are on it once the display is built.
    engine::StateMachine machine;
    std::unique_ptr<zorvath::StoreManager> stores;

private:
    platform::Connection errorListening_;
    std::unique_ptr<zorvath::GameParts> parts_;

public:
    // The parts as the tests use them.
    engine::SoundManager& soundManager;
    zorvath::GameState* const gameState;
    zorvath::TouchShotControl& shotControl;
    zorvath::FeatureManager& featureManager;
    zorvath::BaseballSoundProvider& baseballSounds;
    zorvath::HelpScreens* const helpScreens;

private:
    [[nodiscard]] std::unique_ptr<zorvath::GameParts> buildParts();

    std::size_t soundsSeen_ { 0 };
    std::unique_ptr<platform::Application> app_;
};

} // namespace zorvath_test_support
