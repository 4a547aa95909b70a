#pragma once

#include "states/game/Countdown.h"

#include "display/StadiumLight.h"
#include "engine/fsm/Listeners.h"

#include <functional>
#include <optional>
#include <string_view>

namespace zorvath {

class GameDisplay;

// The bowling machine's eye sequence that opens a level on the stadium TVs: lighting, zoom in,
// eye shut, the level's pace, eye open (unless it stays shut), face, zoom out. Each step waits
// for the display's signal or a 0.17 s countdown on the fixed tick.
class LevelOpening {
public:
    struct Options {
        // The stadium lighting the sequence waits for first.
        StadiumLight stadiumState { StadiumLight::spotlights };
        // The batsman shown still as the TVs zoom in, and again as they zoom out.
        bool batsmanStillAtZoomIn { true };
        bool batsmanStillAtZoomOut { false };
        // At random pace the eye stays shut and the face is "closed".
        bool randomPaceKeepsEyeShut { true };
        // The face once the speed is shown; by pace ("closed" at random, else "straight") when none.
        std::optional<std::string_view> face;
        // Runs once the level's pace is set with the eye shut (the HUD is brought up to date).
        std::function<void()> eyeShut;
    };

    static constexpr double EYE_PAUSE = 0.17;

    explicit LevelOpening(GameDisplay& display);
    LevelOpening(const LevelOpening&) = delete;
    LevelOpening& operator=(const LevelOpening&) = delete;

    // Starts the sequence for the pace; `done` runs when the TVs have zoomed out.
    void start(int pace, Options options, std::function<void()> done);
    // Drops the pending step and every listener; `done` will not run.
    void cancel();
    void update(double seconds) { countdown_.update(seconds); }
    // Whether one of the sequence's pauses is counting down.
    [[nodiscard]] bool counting() const { return countdown_.running(); }

private:
    void stadiumReady();
    void zoomedIn();
    void eyeClosed();
    void showPace();
    void openEye();
    void eyeOpened();
    void zoomedOut();
    // The face the TVs zoom out with.
    [[nodiscard]] std::string_view closingFace() const;

    GameDisplay& display_;
    Options options_;
    int pace_ { 0 };
    std::function<void()> done_;
    Countdown countdown_;
    engine::Listeners listeners_;
};

} // namespace zorvath
