#pragma once

#include "config/Strokes.h"

namespace zorvath {

class Delivery;
class GameDisplay;
class GameState;
class RandomSource;
class ShotControl;

// The stroke row of a delivery id ("hit_" + id). Every id of the level data has one; an id
// without one is a fault of the tables and throws std::logic_error.
[[nodiscard]] ShotRow& strokeRowFor(int deliveryId);

// A shot played after the ball passed the bat: the batsman swings, the ball goes on as it was.
// The caller has stopped listening for shots.
void playLateShot(int shot, Delivery& delivery, ShotControl& shotControl, GameDisplay& display, RandomSource& random);

// A ball path smashed a stadium TV: counted in the model, shown on the scene.
void smashStadiumTv(GameState& gameState, GameDisplay& display, bool right);

} // namespace zorvath
