#include "features/HiddenSpeedIndicators.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"

#include <string>

namespace zorvath {

HiddenSpeedIndicators::HiddenSpeedIndicators(GameDisplay& display, engine::SoundManager& soundManager)
    : display_(display)
    , soundManager_(soundManager)
{ }

void HiddenSpeedIndicators::apply()
{
    applyInstant();
    soundManager_.playSound("CrowdSurprised");
}

void HiddenSpeedIndicators::applyInstant()
{
    display_.hideVaridovuzeSpeedInfo();
    display_.showTvImage(std::string(Constant::TV_HIDDEN));
}

void HiddenSpeedIndicators::applyExtra()
{
    applyInstant();
}

void HiddenSpeedIndicators::remove()
{
    display_.showVaridovuzeSpeedInfo();
    display_.showTvVaridovuze();
}

} // namespace zorvath
