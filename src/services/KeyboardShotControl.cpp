/*
 * Turns arrow key presses on the stage into shots while the base class's count keeps input live.
 * The glow is shown first and the shot is then dispatched within the same key event.
 */
#include "services/KeyboardShotControl.h"

#include "config/ScreenSize.h"
#include "config/Strokes.h"
#include "platform/Stage.h"

namespace zorvath {

KeyboardShotControl::KeyboardShotControl(platform::DisplayObjectContainer& container, platform::Signal<double>& tick)
    : ShotControl(container, tick)
{ }

KeyboardShotControl::~KeyboardShotControl()
{
    // Done here because `unlisten` is pure virtual in the base class, whose destructor could not
    // call it.
    unlisten();
}

void KeyboardShotControl::listen()
{
    // Remembered so that `unlisten` removes the listener from the same stage.
    stage_ = ScreenSize::stage;
    if (stage_ != nullptr)
        stage_->addEventListener(platform::EventType::keyDown, this, &KeyboardShotControl::keyPressed);
}

void KeyboardShotControl::unlisten()
{
    if (stage_ != nullptr)
        stage_->removeEventListener(platform::EventType::keyDown, this, &KeyboardShotControl::keyPressed);
    stage_ = nullptr;
}

void KeyboardShotControl::keyPressed(platform::Event& event)
{
    if (event.keyCode == platform::KeyCode::left) {
        leftButton_.showTouch();
        playShot().dispatch(Strokes::SHOT_LEFT);
    } else if (event.keyCode == platform::KeyCode::right) {
        rightButton_.showTouch();
        playShot().dispatch(Strokes::SHOT_RIGHT);
    }
}

} // namespace zorvath
