/*
 * Puts the baseball type among the game's ball types and its image on the TV, and takes both back
 * on removal.
 */
#include "features/Baseballs.h"

#include "config/Constant.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "model/BallType.h"
#include "model/GameState.h"
#include "services/BaseballSoundProvider.h"

namespace zorvath {

Baseballs::Baseballs(GameState& gameState, GameDisplay& display, engine::SoundManager& soundManager,
    BaseballSoundProvider& ballparkSounds)
    : SceneFeature(gameState, display, soundManager)
    , ballparkSounds_(ballparkSounds)
{ }

void Baseballs::applyInstant()
{
    display_.showTvImage(Constant::TV_BASEBALL);
    gameState_.ballType.add(BallType::BASEBALL);
    // Belongs to the instant form, so a resumed game hears it too; the inherited apply plays the
    // crowd after it.
    soundManager_.playSound(ballparkSounds_.getSound());
}

void Baseballs::remove()
{
    display_.showTvVaridovuze();
    gameState_.ballType.remove(BallType::BASEBALL);
}

} // namespace zorvath
