/*
 * Shows a button, its pressed glow and a play image, with presses lighting the glow and the tick
 * fading it. Which image stands in place is told by parentage: the button and the play image take
 * turns as children, and the glow lights only while the button is one. Visibility is a separate
 * switch, so hiding holds through a change of image.
 */
#include "display/ShotControlButton.h"

namespace zorvath {

ShotControlButton::ShotControlButton(platform::Signal<double>& tick)
    : tick_(tick)
{ }

ShotControlButton::~ShotControlButton()
{
    disable();
}

void ShotControlButton::prepareClips(const platform::DisplayObject& buttonArt,
    const platform::DisplayObject& pressedArt, const platform::DisplayObject& playArt, engine::FramePacking& packing,
    double scaleX, double scaleY)
{
    button.init(buttonArt, scaleX, scaleY, packing);
    touch.init(pressedArt, scaleX, scaleY, packing);
    // The play image is only prepared here; it joins the display in showPlay.
    playBtn.init(playArt, scaleX, scaleY, packing);
    touch.setAlpha(0);
    addChild(touch);
    addChild(button);
}

void ShotControlButton::enable()
{
    addEventListener(platform::EventType::pointerDown, this, &ShotControlButton::pressed);
}

void ShotControlButton::disable()
{
    removeEventListener(platform::EventType::pointerDown, this, &ShotControlButton::pressed);
}

bool ShotControlButton::enabled() const
{
    return hasEventListener(
        platform::EventType::pointerDown, const_cast<ShotControlButton*>(this), &ShotControlButton::pressed);
}

void ShotControlButton::showTouch(platform::Event* /*event*/)
{
    if (button.parent() != this)
        return;
    touch.setAlpha(1);
    // A press during a fade starts it over from full brightness.
    countdown = fadeTime;
    tick_.add(this, &ShotControlButton::fadeStep);
}

void ShotControlButton::showPlay()
{
    addChild(playBtn);
    if (button.parent() == this)
        removeChild(button);
}

void ShotControlButton::hidePlay()
{
    // Added after the glow, so the button covers it again.
    addChild(button);
    if (playBtn.parent() == this)
        removeChild(playBtn);
}

void ShotControlButton::show()
{
    // Both images are switched, whichever is on the display now, so a later swap cannot bring back
    // a hidden one.
    button.setVisible(true);
    playBtn.setVisible(true);
}

void ShotControlButton::hide()
{
    button.setVisible(false);
    playBtn.setVisible(false);
}

bool ShotControlButton::fading() const
{
    return tick_.has(const_cast<ShotControlButton*>(this), &ShotControlButton::fadeStep);
}

void ShotControlButton::pressed(platform::Event& event)
{
    showTouch(&event);
}

void ShotControlButton::fadeStep(double seconds)
{
    countdown -= seconds;
    if (countdown <= 0) {
        countdown = 0;
        touch.setAlpha(0);
        tick_.remove(this, &ShotControlButton::fadeStep);
        return;
    }
    // Alpha is the share of time left: 0.25 s into the 1 s fade it is 0.75.
    touch.setAlpha(countdown / fadeTime);
}

} // namespace zorvath
