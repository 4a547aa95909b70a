#pragma once

#include "services/ShotControl.h"

namespace zorvath {

// The shot input of a keyboard: the left and right arrow keys, heard on the stage, light their
// button's glow and play the shot. The buttons themselves take no presses.
class KeyboardShotControl final : public ShotControl {
public:
    KeyboardShotControl(platform::DisplayObjectContainer& container, platform::Signal<double>& tick);
    ~KeyboardShotControl() override;

private:
    void listen() override;
    void unlisten() override;
    void keyPressed(platform::Event& event);

    // The stage listened to while input is live.
    platform::DisplayObject* stage_ { nullptr };
};

} // namespace zorvath
