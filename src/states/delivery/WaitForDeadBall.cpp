#include "states/delivery/WaitForDeadBall.h"

#include "display/BallAnimator.h"
#include "display/GameDisplay.h"
#include "engine/fsm/StateMachine.h"
#include "model/Delivery.h"
#include "model/GameState.h"
#include "services/ShotControl.h"
#include "states/delivery/BowlComplete.h"
#include "states/delivery/DeliveryShots.h"

namespace zorvath {

WaitForDeadBall::WaitForDeadBall(engine::StateMachine& fsm, GameState& gameState, Delivery& delivery,
    ShotControl& shotControl, GameDisplay& display, BallAnimator& ballAnimator, RandomSource& random)
    : fsm(fsm)
    , gameState(gameState)
    , delivery(delivery)
    , shotControl(shotControl)
    , display(display)
    , ballAnimator(ballAnimator)
    , random(random)
{ }

// Whatever cannot send its signal any more counts as done at once, so the state never waits
// for a signal that will not come.
void WaitForDeadBall::enter()
{
    if (!delivery.shotPlayed)
        listeners_.add(shotControl.playShot(), this, &WaitForDeadBall::lateShot);
    batsmanDone = !display.batsmanAnimationPlaying();
    if (!batsmanDone) {
        listeners_.add(display.batsmanAnimationComplete(), this, &WaitForDeadBall::batsmanComplete);
        listeners_.add(display.batsmanHitWicket(), this, &WaitForDeadBall::wicket);
    }
    deadBall = !ballAnimator.running;
    if (!deadBall) {
        listeners_.add(ballAnimator.timelineComplete, this, &WaitForDeadBall::ballDead);
        listeners_.add(ballAnimator.reactToShot, this, &WaitForDeadBall::ballDead);
        listeners_.add(ballAnimator.hitWicket, this, &WaitForDeadBall::wicket);
        listeners_.add(ballAnimator.smashTvRight, this, &WaitForDeadBall::smashTvRight);
        listeners_.add(ballAnimator.smashTvLeft, this, &WaitForDeadBall::smashTvLeft);
    }
    testForEnd();
}

// Balances the start of the approach for a ball that was never played at.
void WaitForDeadBall::exit()
{
    listeners_.clear();
    if (!delivery.shotPlayed) {
        delivery.shotPlayed = true;
        shotControl.stop();
    }
}

// The batsman's wait is left as it was: when he was already moving, the end of the new swing
// is the end heard; when he was not, the state does not wait for it.
void WaitForDeadBall::lateShot(int shot)
{
    listeners_.remove(shotControl.playShot(), this, &WaitForDeadBall::lateShot);
    playLateShot(shot, delivery, shotControl, display, random);
}

void WaitForDeadBall::ballDead()
{
    if (deadBall)
        return;
    deadBall = true;
    testForEnd();
}

void WaitForDeadBall::batsmanComplete()
{
    batsmanDone = true;
    testForEnd();
}

void WaitForDeadBall::wicket()
{
    if (gameState.noStumps)
        return;
    delivery.isOut = true;
    if (gameState.bigStumps)
        display.bigBreakCentre();
    else
        display.breakStumps();
}

void WaitForDeadBall::smashTvRight()
{
    smashStadiumTv(gameState, display, true);
}

void WaitForDeadBall::smashTvLeft()
{
    smashStadiumTv(gameState, display, false);
}

void WaitForDeadBall::testForEnd()
{
    if (deadBall && batsmanDone)
        fsm.changeState<BowlComplete>();
}

} // namespace zorvath
