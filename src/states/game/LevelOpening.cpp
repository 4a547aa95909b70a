/*
 * Runs the opening as a chain of private steps, each started by a display signal or by the end of
 * a countdown. The TV steps share one completion signal, so each handler takes itself off before
 * the next is added. The owner must call `update()` for the pauses to end, and `cancel()` if it is
 * left before `done` has run.
 */
#include "states/game/LevelOpening.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"

#include <utility>

namespace zorvath {

LevelOpening::LevelOpening(GameDisplay& display)
    : display_(display)
{ }

void LevelOpening::start(int pace, Options options, std::function<void()> done)
{
    // Ends any sequence still under way; it also empties `done_`, so it has to come before the new
    // callback is stored.
    cancel();
    pace_ = pace;
    options_ = std::move(options);
    done_ = std::move(done);
    // `closingFace()` reads `pace_` and `options_`, so both are set by now.
    display_.makeTvOpeningAhead(pace_, closingFace());
    // Added before asking: the completion comes inside the call when the stadium is there already.
    listeners_.add(display_.stadiumTransitionComplete(), this, &LevelOpening::stadiumReady);
    display_.alterStadiumState(options_.stadiumState);
}

void LevelOpening::cancel()
{
    countdown_.clear();
    done_ = nullptr;
    listeners_.clear();
}

void LevelOpening::stadiumReady()
{
    // Without this, a later lighting change would start the zoom again.
    listeners_.remove(display_.stadiumTransitionComplete(), this, &LevelOpening::stadiumReady);
    listeners_.add(display_.tvAnimationComplete(), this, &LevelOpening::zoomedIn);
    display_.tvBowloZoomIn();
    if (options_.batsmanStillAtZoomIn)
        display_.showBatsmanStatic();
}

void LevelOpening::zoomedIn()
{
    listeners_.remove(display_.tvAnimationComplete(), this, &LevelOpening::zoomedIn);
    listeners_.add(display_.tvAnimationComplete(), this, &LevelOpening::eyeClosed);
    display_.closeVaridovuzeEye();
    display_.tvBowloCloseEye();
}

void LevelOpening::eyeClosed()
{
    listeners_.remove(display_.tvAnimationComplete(), this, &LevelOpening::eyeClosed);
    countdown_.start(EYE_PAUSE, [this] { showPace(); });
}

void LevelOpening::showPace()
{
    display_.setVaridovuzeSpeedClosed(pace_);
    if (options_.eyeShut)
        options_.eyeShut();
    // With the option on, random pace goes straight to `eyeOpened()` after the second pause; any
    // other pace, or the option off, plays the opening eye first.
    const bool keepShut = options_.randomPaceKeepsEyeShut && pace_ == Constant::SPEED_RANDOM;
    countdown_.start(EYE_PAUSE, [this, keepShut] {
        if (keepShut)
            eyeOpened();
        else
            openEye();
    });
}

void LevelOpening::openEye()
{
    listeners_.add(display_.tvAnimationComplete(), this, &LevelOpening::eyeOpened);
    display_.openVaridovuzeEye();
    display_.tvBowloOpenEye();
}

void LevelOpening::eyeOpened()
{
    // When the eye was kept shut this listener was never added, and the step was called directly.
    listeners_.remove(display_.tvAnimationComplete(), this, &LevelOpening::eyeOpened);
    display_.setVaridovuzeSpeed(pace_);
    display_.setVaridovuzeExpression(closingFace());
    listeners_.add(display_.tvAnimationComplete(), this, &LevelOpening::zoomedOut);
    display_.tvBowloZoomOut();
    if (options_.batsmanStillAtZoomOut)
        display_.showBatsmanStatic();
}

std::string_view LevelOpening::closingFace() const
{
    if (options_.face.has_value())
        return *options_.face;
    return pace_ == Constant::SPEED_RANDOM ? Constant::BOWLO_FRAME_CLOSED : Constant::BOWLO_FRAME_STRAIGHT;
}

void LevelOpening::zoomedOut()
{
    listeners_.remove(display_.tvAnimationComplete(), this, &LevelOpening::zoomedOut);
    // Emptied before the call, so the callback can start or cancel a sequence without destroying
    // the function that is running.
    std::function<void()> done = std::exchange(done_, nullptr);
    if (done)
        done();
}

} // namespace zorvath
