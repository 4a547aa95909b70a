#include "states/delivery/InitBowlShort.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"
#include "model/Delivery.h"
#include "model/GameState.h"

#include <string>

namespace zorvath {

namespace {

const std::string FACE_FROWN(Constant::BOWLO_FRAME_FROWN);
const std::string STANCE = "Stance";
const std::string STANCE_LIFT = "lift";

} // namespace

// The batsman stays as he is: a batsman knocked down stays down until the wait is over.
void InitBowlShort::prepareWindUp()
{
    waiting = true;
    wait = SHORT_WIND_UP_WAIT;
    display.setVaridovuzeSpeed(delivery.pace);
    display.setVaridovuzeExpression(FACE_FROWN);
    display.varidovuzeBowlShort(true);
}

void InitBowlShort::windUpWaitOver()
{
    gameState.batsmanDown = false;
    display.showBatsmanAnimation(STANCE, 1, STANCE_LIFT, false);
}

} // namespace zorvath
