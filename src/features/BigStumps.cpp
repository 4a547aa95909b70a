#include "features/BigStumps.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "model/GameState.h"

#include <string>

namespace zorvath {

BigStumps::BigStumps(GameState& gameState, GameDisplay& display, engine::SoundManager& soundManager)
    : gameState_(gameState)
    , display_(display)
    , soundManager_(soundManager)
{ }

void BigStumps::apply()
{
    applyInstant();
    soundManager_.playSound("CrowdSurprised");
}

void BigStumps::applyInstant()
{
    gameState_.bigStumps = true;
    display_.bigStumps();
    display_.showTvImage(std::string(Constant::TV_BIGSTUMPS));
}

void BigStumps::applyExtra()
{
    applyInstant();
}

void BigStumps::remove()
{
    display_.restoreStumps();
    gameState_.bigStumps = false;
    display_.showTvVaridovuze();
}

} // namespace zorvath
