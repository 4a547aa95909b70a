#include "features/NoStumps.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "features/StrokePairs.h"
#include "model/GameState.h"

#include <string>

namespace zorvath {

NoStumps::NoStumps(GameState& gameState, GameDisplay& display, engine::SoundManager& soundManager)
    : gameState_(gameState)
    , display_(display)
    , soundManager_(soundManager)
{ }

void NoStumps::apply()
{
    applyInstant();
    soundManager_.playSound("CrowdSurprised");
}

void NoStumps::applyInstant()
{
    applyExtra();
    display_.showTvImage(std::string(Constant::TV_NOSTUMPS));
}

void NoStumps::applyExtra()
{
    gameState_.noStumps = true;
    StrokePairs::NOSTUMPS.putInForce(gameState_);
    display_.removeStumps();
}

void NoStumps::remove()
{
    StrokePairs::STANDARD.putInForce(gameState_);
    gameState_.noStumps = false;
    display_.restoreStumps();
    display_.showTvVaridovuze();
}

} // namespace zorvath
