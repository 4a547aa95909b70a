#pragma once

#include "display/ShotControlButton.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Signal.h"

namespace zorvath {

// The shot input shared by everything that waits for a press: the delivery states, the help
// cards and the pause menu. `start` and `stop` are counted, so each user starts and stops it
// without knowing about the others; input is live from the count reaching 1 until it comes
// back to 0. The two forms differ only in what goes live: button presses or the arrow keys.
class ShotControl : public platform::Subscriber {
public:
    ShotControl(const ShotControl&) = delete;
    ShotControl& operator=(const ShotControl&) = delete;
    virtual ~ShotControl();

    // Sent once per press while input is live, with Strokes::SHOT_LEFT or Strokes::SHOT_RIGHT.
    [[nodiscard]] platform::Signal<int>& playShot() { return playShot_; }
    [[nodiscard]] bool running() const { return running_; }
    void start();
    void stop();
    // Sets the count to 0 (input stays as it is) and puts the buttons on the container.
    void initialise();
    // Ends input whatever the count and takes the buttons off the container.
    void cleanUp();
    void showPlayText();
    void hidePlayText();
    void showButtons();
    void hideButtons();

    // Not clamped: it can go below 0, and `initialise` resets it while input stays live.
    [[nodiscard]] int runCount() const { return runCount_; }
    [[nodiscard]] ShotControlButton& leftButton() { return leftButton_; }
    [[nodiscard]] ShotControlButton& rightButton() { return rightButton_; }

protected:
    // Builds and places both buttons; `container` is where `initialise` puts them.
    ShotControl(platform::DisplayObjectContainer& container, platform::Signal<double>& tick);

    // Input goes live or ends; `running` is already set or still set respectively.
    virtual void listen() = 0;
    // Removes the input listeners only.
    virtual void unlisten() = 0;
    // Input ended by the count (not by `cleanUp`).
    virtual void stopped() { }

    platform::DisplayObjectContainer& container_;
    ShotControlButton leftButton_;
    ShotControlButton rightButton_;

private:
    platform::Signal<int> playShot_;
    bool running_ { false };
    int runCount_ { 0 };
};

} // namespace zorvath
