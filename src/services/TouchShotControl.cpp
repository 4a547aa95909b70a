#include "services/TouchShotControl.h"

#include "config/Strokes.h"

namespace zorvath {

TouchShotControl::TouchShotControl(platform::DisplayObjectContainer& container, platform::Signal<double>& tick)
    : ShotControl(container, tick)
{ }

TouchShotControl::~TouchShotControl()
{
    unlisten();
}

void TouchShotControl::listen()
{
    leftButton_.addEventListener(platform::EventType::pointerDown, this, &TouchShotControl::leftPressed);
    rightButton_.addEventListener(platform::EventType::pointerDown, this, &TouchShotControl::rightPressed);
    leftButton_.enable();
    rightButton_.enable();
}

void TouchShotControl::unlisten()
{
    leftButton_.removeEventListener(platform::EventType::pointerDown, this, &TouchShotControl::leftPressed);
    rightButton_.removeEventListener(platform::EventType::pointerDown, this, &TouchShotControl::rightPressed);
}

// `cleanUp` leaves the buttons enabled, so their glow still answers presses until the next
// start and stop pair; only the count ending input disables them.
void TouchShotControl::stopped()
{
    leftButton_.disable();
    rightButton_.disable();
}

void TouchShotControl::leftPressed(platform::Event& /*event*/)
{
    playShot().dispatch(Strokes::SHOT_LEFT);
}

void TouchShotControl::rightPressed(platform::Event& /*event*/)
{
    playShot().dispatch(Strokes::SHOT_RIGHT);
}

} // namespace zorvath
