#pragma once

#include "services/ShotControl.h"

namespace zorvath {

// The shot input of a touch screen: a press on either button plays its shot at once.
class TouchShotControl final : public ShotControl {
public:
    TouchShotControl(platform::DisplayObjectContainer& container, platform::Signal<double>& tick);
    ~TouchShotControl() override;

private:
    void listen() override;
    void unlisten() override;
    void stopped() override;
    void leftPressed(platform::Event& event);
    void rightPressed(platform::Event& event);
};

} // namespace zorvath
