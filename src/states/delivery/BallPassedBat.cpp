/*
 * Carries the delivery on from the bat to the stumps, using the clock kept in the shared Delivery
 * record. While time runs, one late press at most is passed on to playLateShot. Once ballAtStumps
 * is reached, update judges the wicket, moves the ball in front of the stumps and hands over to
 * WaitForDeadBall. The verdict travels on in delivery.isOut.
 */
#include "states/delivery/BallPassedBat.h"

#include "display/BallAnimator.h"
#include "display/GameDisplay.h"
#include "engine/fsm/StateMachine.h"
#include "model/Delivery.h"
#include "model/GameState.h"
#include "services/ShotControl.h"
#include "states/delivery/DeliveryShots.h"
#include "states/delivery/WaitForDeadBall.h"

namespace zorvath {

namespace {

constexpr int OFF_SIDE_LINE = 3;
constexpr int STUMPS_LINE = 2;
constexpr int NEAREST_LENGTH = 1;
constexpr int FAST_PACE = 3;

} // namespace

BallPassedBat::BallPassedBat(engine::StateMachine& fsm, GameState& gameState, Delivery& delivery,
    ShotControl& shotControl, BallAnimator& ballAnimator, GameDisplay& display, RandomSource& random)
    : fsm(fsm)
    , gameState(gameState)
    , delivery(delivery)
    , shotControl(shotControl)
    , ballAnimator(ballAnimator)
    , display(display)
    , random(random)
{ }

void BallPassedBat::enter()
{
    // A ball that was already played at gets no listener, so a second press cannot swing the bat
    // again.
    if (!delivery.shotPlayed)
        listeners_.add(shotControl.playShot(), this, &BallPassedBat::lateShot);
    ballAnimator.placeBehindStumps();
}

void BallPassedBat::update(double seconds)
{
    // The time adds to a total that this state does not reset, so ballAtStumps is not counted from
    // entry here.
    delivery.ballTimePassed += seconds;
    if (delivery.ballTimePassed < delivery.ballAtStumps)
        return;
    testStumps();
    ballAnimator.placeInFrontOfStumps();
    fsm.changeState<WaitForDeadBall>();
}

void BallPassedBat::lateShot(int shot)
{
    listeners_.remove(shotControl.playShot(), this, &BallPassedBat::lateShot);
    playLateShot(shot, delivery, shotControl, display, random);
}

// Big stumps are hit by every ball that gets past the bat; normal ones only by a ball on the
// line of the stumps that pitches nearest the batsman.
void BallPassedBat::testStumps()
{
    if (gameState.noStumps)
        return;
    if (gameState.bigStumps) {
        delivery.isOut = true;
        if (delivery.line == OFF_SIDE_LINE)
            display.bigBreakOff();
        else
            display.bigBreakCentre();
        return;
    }
    if (delivery.line != STUMPS_LINE || delivery.length != NEAREST_LENGTH)
        return;
    delivery.isOut = true;
    if (delivery.pace == FAST_PACE)
        display.breakStumpsFast();
    else
        display.breakStumps();
}

} // namespace zorvath
