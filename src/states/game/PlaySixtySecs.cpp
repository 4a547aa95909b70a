/*
 * Plays the bonus against a clock built up from fixed ticks. `update()` refreshes the HUD, starts
 * the balls that are due and plays the timed sounds, while `deliveryComplete()` counts finished
 * balls and leaves after the last. Started and completed balls are counted apart because
 * deliveries overlap.
 */
#include "states/game/PlaySixtySecs.h"

#include "states/game/AdInterstitial.h"

#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "engine/fsm/StateMachine.h"
#include "model/GameState.h"
#include "platform/DisplayObject.h"
#include "states/delivery/DeliveryManager.h"
#include "states/delivery/DeliveryManagerProvider.h"

#include <algorithm>
#include <cmath>

namespace zorvath {

PlaySixtySecs::PlaySixtySecs(engine::StateMachine& machine, GameState& gameState, DeliveryManagerProvider& provider,
    GameDisplay& display, platform::DisplayObject& pauseButton, engine::SoundManager& soundManager)
    : machine_(machine)
    , gameState_(gameState)
    , provider_(provider)
    , display_(display)
    , pauseButton_(pauseButton)
    , soundManager_(soundManager)
{ }

void PlaySixtySecs::enter()
{
    ballsStarted_ = 0;
    ballsComplete_ = 0;
    nextBallTime_ = 0;
    timePassed_ = 0;
    tenSecsSoundPlayed_ = false;
    endSoundPlayed_ = false;
    display_.hideTiers();
    pauseButton_.setVisible(false);
}

void PlaySixtySecs::setBallsBowled(int n)
{
    // Rebuilds the clock from the ball count, with negatives taken as 0: 10 balls give 20 s, and
    // the next ball is due at once. From 25 balls (50 s) the warning counts as played. `enter()`
    // zeroes these fields, so this must follow it.
    const unsigned balls = n > 0 ? static_cast<unsigned>(n) : 0U;
    ballsStarted_ = balls;
    ballsComplete_ = balls;
    timePassed_ = BALL_INTERVAL * balls;
    nextBallTime_ = timePassed_;
    tenSecsSoundPlayed_ = timePassed_ >= WARNING_TIME;
}

void PlaySixtySecs::update(double seconds)
{
    timePassed_ += seconds;
    // The extra second makes the truncated clock start at 60 and reach 0 only after 60 s: at 12.4
    // s it is 48.6, shown as 48.
    const double clock = std::max(std::min(END_TIME + 1 - timePassed_, END_TIME), 0.0);
    display_.showSixtySecsScore(static_cast<unsigned>(std::max(gameState_.runs, 0)), static_cast<unsigned>(clock));

    if (timePassed_ >= nextBallTime_ && ballsStarted_ < BALLS) {
        startBall();
        // A delivery that completes inside the call can change the state, and the sounds below
        // belong to this one only.
        if (machine_.currentState() != this)
            return;
    }
    if (timePassed_ >= WARNING_TIME && !tenSecsSoundPlayed_) {
        soundManager_.playSound("CrowdCountdown10");
        tenSecsSoundPlayed_ = true;
    }
    if (timePassed_ >= END_TIME && !endSoundPlayed_) {
        endSoundPlayed_ = true;
        soundManager_.stopSound("SuperSixtySecsMusic");
        soundManager_.playSound("SuperSixtySecsEnd");
        soundManager_.playSound("CrowdBigCheer");
    }
}

void PlaySixtySecs::startBall()
{
    DeliveryManager& manager = provider_.newDeliveryManager();
    listeners_.add(manager.complete, this, &PlaySixtySecs::deliveryComplete);
    // Only the very first ball gets the full delivery; a bonus resumed after 10 balls goes on with
    // short ones.
    const bool isShort = ballsStarted_ > 0;
    // Steps from the due time, not the current time, so late ticks don't add up: a ball due at 4 s
    // but started at 4.02 s still puts the next at 6 s.
    nextBallTime_ += BALL_INTERVAL;
    ++ballsStarted_;
    manager.startNewDelivery(isShort);
}

void PlaySixtySecs::deliveryComplete(DeliveryManager& manager)
{
    listeners_.remove(manager.complete, this, &PlaySixtySecs::deliveryComplete);
    ++ballsComplete_;
    if (ballsComplete_ == BALLS) {
        display_.removeShotResult();
        machine_.changeState<AdInterstitial>();
    }
}

void PlaySixtySecs::exit()
{
    // The mode's results are stills; none outlives it, however it is left.
    display_.removeShotResult();
    display_.hideTiers();
    display_.hideHudRightTime();
    pauseButton_.setVisible(true);
    gameState_.sixtySecsComplete();
}

} // namespace zorvath
