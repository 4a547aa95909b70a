/*
 * Runs the opening stage of a ball, from the choice of delivery to its release. Entering picks the
 * delivery first, because the wind-up reads its pace, the pitch marker its id and the release its
 * timeline. After that two things run side by side: update() counts down a wait that ends by
 * moving the batsman into his stance, while the machine's release signal starts the ball's path
 * and changes the state to BallApproaching. The release does not depend on the wait having run
 * out.
 */
#include "states/delivery/InitBowl.h"

#include "config/Bounces.h"
#include "config/Constant.h"
#include "config/Level.h"
#include "config/Strokes.h"
#include "display/BallAnimator.h"
#include "display/GameDisplay.h"
#include "engine/fsm/StateMachine.h"
#include "model/Delivery.h"
#include "model/GameState.h"
#include "states/delivery/BallApproaching.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace zorvath {

namespace {

const std::string FACE_FROWN(Constant::BOWLO_FRAME_FROWN);
const std::string TV_SUPERBALL(Constant::TV_SUPERBALL);
const std::string STANCE = "Stance";
const std::string STANCE_TAP = "tap";

} // namespace

InitBowl::InitBowl(engine::StateMachine& fsm, GameState& gameState, Delivery& delivery, GameDisplay& display,
    BallAnimator& ballAnimator, RandomSource& random)
    : fsm(fsm)
    , gameState(gameState)
    , delivery(delivery)
    , display(display)
    , ballAnimator(ballAnimator)
    , random(random)
{ }

void InitBowl::enter()
{
    chooseDelivery();
    // Hooked before the wind-up starts, so that a release signalled from then on is heard.
    listeners_.add(display.varidovuzeReleaseBall(), this, &InitBowl::releaseBall);
    prepareWindUp();
    gameState.headBlow = false;
    prepareSuperSixthBall();
    showPitchMarker();
}

void InitBowl::update(double seconds)
{
    if (!waiting)
        return;
    wait -= seconds;
    if (wait <= 0) {
        // Cleared before the call, so the step runs once for each wind-up.
        waiting = false;
        windUpWaitOver();
    }
}

void InitBowl::prepareWindUp()
{
    waiting = true;
    wait = WIND_UP_WAIT;
    gameState.batsmanDown = false;
    display.showBatsmanStatic();
    display.setVaridovuzeSpeed(delivery.pace);
    display.setVaridovuzeExpression(FACE_FROWN);
    display.varidovuzeBowl(!gameState.ballType.isA(BallType::GOLF_BALL));
}

void InitBowl::windUpWaitOver()
{
    display.showBatsmanAnimation(STANCE, 1, STANCE_TAP, false);
    display.hideTiers();
}

void InitBowl::chooseDelivery()
{
    if (gameState.currentLevel == nullptr)
        throw std::logic_error("A ball was bowled with no level in play");
    const Level& level = *gameState.currentLevel;
    const bool superSixth = gameState.balls == 5 && gameState.superSixthBall;
    delivery.setDelivery(superSixth ? level.getRandomSuperSixthDelivery(random) : level.getRandomDelivery(random));
}

// The easy pair goes in only on the early levels; the record keeps whether it did, so the end
// of the ball puts the standard pair back exactly then, whatever level the ball led to.
void InitBowl::prepareSuperSixthBall()
{
    if (gameState.balls != 5 || !gameState.superSixthBall)
        return;
    // Level 4 still gets the easy pair; level 5 keeps the pair in use but gets the super ball and
    // its TV picture all the same.
    if (gameState.level <= 4) {
        gameState.hitResultArray = &Strokes::EASY_HIT_RESULT_ARRAY;
        gameState.hitScoreArray = &Strokes::EASY_HIT_SCORE_ARRAY;
        delivery.easyArraysSwappedIn = true;
    }
    gameState.ballType.add(BallType::SUPER_BALL);
    display.showTvImage(TV_SUPERBALL);
}

void InitBowl::showPitchMarker()
{
    if (!gameState.showPraco)
        return;
    char name[24];
    std::snprintf(name, sizeof name, "bounce%d", delivery.id);
    // Id 7 looks up "bounce7"; an id with no such entry simply shows no marker.
    if (const auto point = Bounces::find(name))
        display.showPraco(point->x, point->y);
}

void InitBowl::releaseBall()
{
    // The ball type is read at release, so a SUPER_BALL added on entry is part of the value
    // passed.
    ballAnimator.playTimeline(delivery.timeline, gameState.ballType.value(), false);
    delivery.ballTimePassed = 0;
    fsm.changeState<BallApproaching>();
}

} // namespace zorvath
