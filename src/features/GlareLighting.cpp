/*
 * Changes the stadium light to glare and back to spotlights, and the TV image with it.
 */
#include "features/GlareLighting.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"

namespace zorvath {

// Overridden because the inherited form goes through applyInstant, which would skip the animated
// change of light.
void GlareLighting::apply()
{
    soundManager_.playSound("CrowdSurprised");
    display_.alterStadiumState(StadiumLight::glare);
    display_.showTvImage(Constant::TV_GLARE);
}

void GlareLighting::applyInstant()
{
    display_.alterStadiumStateInstant(StadiumLight::glare);
    display_.showTvImage(Constant::TV_GLARE);
}

void GlareLighting::remove()
{
    display_.alterStadiumState(StadiumLight::spotlights);
    display_.showTvVaridovuze();
}

} // namespace zorvath
