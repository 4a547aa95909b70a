/*
 * Blacks out the stadium and makes the balls glow, keeping a flag in the model and a setting in
 * the display in step.
 */
#include "features/GlowBalls.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "model/GameState.h"

namespace zorvath {

void GlowBalls::apply()
{
    gameState_.glowBall = true;
    display_.setGlowingBalls(true);
    display_.alterStadiumState(StadiumLight::blackout);
    display_.showTvImage(Constant::TV_GLOWBALL);
    soundManager_.playSound("CrowdSurprised");
}

// Differs from the announced form in two ways: the light changes at once and the crowd stays
// silent.
void GlowBalls::applyInstant()
{
    gameState_.glowBall = true;
    display_.setGlowingBalls(true);
    display_.alterStadiumStateInstant(StadiumLight::blackout);
    display_.showTvImage(Constant::TV_GLOWBALL);
}

void GlowBalls::remove()
{
    gameState_.glowBall = false;
    display_.setGlowingBalls(false);
    // The light goes back through the animated call, however the feature was applied.
    display_.alterStadiumState(StadiumLight::spotlights);
    display_.showTvVaridovuze();
}

} // namespace zorvath
