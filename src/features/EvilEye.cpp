#include "features/EvilEye.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"

namespace zorvath {

void EvilEye::apply()
{
    display_.alterStadiumState(StadiumLight::evileye);
    display_.showTvImage(Constant::TV_EVILEYE);
    soundManager_.loopSound("BowloEvilEye");
    soundManager_.playSound("CrowdSurprised");
}

void EvilEye::applyInstant()
{
    display_.alterStadiumStateInstant(StadiumLight::evileye);
    display_.showTvImage(Constant::TV_EVILEYE);
    // Started also at volume 0, so it is heard once the sound comes back.
    soundManager_.loopSound("BowloEvilEye");
}

void EvilEye::remove()
{
    display_.alterStadiumState(StadiumLight::spotlights);
    display_.showTvVaridovuze();
    soundManager_.stopSound("BowloEvilEye");
}

} // namespace zorvath
