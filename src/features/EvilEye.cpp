#include "features/EvilEye.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"

#include <string>

namespace zorvath {

void EvilEye::apply()
{
    display_.alterStadiumState(std::string(Constant::STADIUM_EVILEYE));
    display_.showTvImage(std::string(Constant::TV_EVILEYE));
    soundManager_.loopSound("BowloEvilEye");
    soundManager_.playSound("CrowdSurprised");
}

void EvilEye::applyInstant()
{
    display_.alterStadiumStateInstant(std::string(Constant::STADIUM_EVILEYE));
    display_.showTvImage(std::string(Constant::TV_EVILEYE));
    // Started also at volume 0, so it is heard once the sound comes back.
    soundManager_.loopSound("BowloEvilEye");
}

void EvilEye::remove()
{
    display_.alterStadiumState(std::string(Constant::STADIUM_SPOTLIGHTS));
    display_.showTvVaridovuze();
    soundManager_.stopSound("BowloEvilEye");
}

} // namespace zorvath
