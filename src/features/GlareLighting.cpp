#include "features/GlareLighting.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"

#include <string>

namespace zorvath {

void GlareLighting::apply()
{
    soundManager_.playSound("CrowdSurprised");
    display_.alterStadiumState(std::string(Constant::STADIUM_GLARE));
    display_.showTvImage(std::string(Constant::TV_GLARE));
}

void GlareLighting::applyInstant()
{
    display_.alterStadiumStateInstant(std::string(Constant::STADIUM_GLARE));
    display_.showTvImage(std::string(Constant::TV_GLARE));
}

void GlareLighting::remove()
{
    display_.alterStadiumState(std::string(Constant::STADIUM_SPOTLIGHTS));
    display_.showTvVaridovuze();
}

} // namespace zorvath
