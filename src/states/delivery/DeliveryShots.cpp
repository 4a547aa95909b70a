/*
 * Turns a delivery id into its stroke row, and applies a late swing or a smashed TV to the record
 * and the scene together.
 */
#include "states/delivery/DeliveryShots.h"

#include "display/GameDisplay.h"
#include "model/Delivery.h"
#include "model/GameState.h"
#include "services/ShotControl.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace zorvath {

namespace {

constexpr int LATE_SHOT_FRAME = 20;

} // namespace

ShotRow& strokeRowFor(int deliveryId)
{
    char key[24];
    // Id 12 gives "hit_12"; prefix, longest 32-bit int and terminator need 4 + 11 + 1 = 16 of the
    // 24 bytes.
    std::snprintf(key, sizeof key, "hit_%d", deliveryId);
    ShotRow* row = Strokes::stroke(key);
    if (row == nullptr)
        throw std::logic_error(std::string("No stroke row ") + key);
    return *row;
}

void playLateShot(int shot, Delivery& delivery, ShotControl& shotControl, GameDisplay& display, RandomSource& random)
{
    // Marks the shot as played, so WaitForDeadBall::exit() does not stop the shot control a second
    // time.
    delivery.shotPlayed = true;
    delivery.batSwung = true;
    delivery.shotFrame = LATE_SHOT_FRAME;
    shotControl.stop();
    ShotOutcome& entry = strokeRowFor(delivery.id).at(static_cast<std::size_t>(shot));
    display.showBatsmanAnimation(entry.getRandomShot(random), 1, {}, true);
}

void smashStadiumTv(GameState& gameState, GameDisplay& display, bool right)
{
    gameState.smashTv();
    if (right)
        display.smashTvRight();
    else
        display.smashTvLeft();
}

} // namespace zorvath
