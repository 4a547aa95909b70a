#include "features/InvisiBalls.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "model/BallType.h"
#include "model/GameState.h"

#include <string>

namespace zorvath {

InvisiBalls::InvisiBalls(GameState& gameState, GameDisplay& display, engine::SoundManager& soundManager)
    : gameState_(gameState)
    , display_(display)
    , soundManager_(soundManager)
{ }

void InvisiBalls::apply()
{
    applyInstant();
    soundManager_.playSound("CrowdSurprised");
}

void InvisiBalls::applyInstant()
{
    gameState_.ballType.add(BallType::INVISI_BALL);
    display_.showTvImage(std::string(Constant::TV_INVISIBALL));
}

void InvisiBalls::applyExtra()
{
    applyInstant();
}

void InvisiBalls::remove()
{
    gameState_.ballType.remove(BallType::INVISI_BALL);
    display_.showTvVaridovuze();
}

} // namespace zorvath
