/*
 * Builds the feature objects and hands them to the manager, which owns them from then on. Nothing
 * is put in force here; that happens when the manager is given a level's kinds. Features that
 * share the game model affect one another only through it, as when EasyShots looks at the tables
 * NoStumps left there.
 */
#include "features/LevelFeatures.h"

#include "features/Baseballs.h"
#include "features/BigStumps.h"
#include "features/EasyShots.h"
#include "features/EvilEye.h"
#include "features/FeatureManager.h"
#include "features/GlareLighting.h"
#include "features/GlowBalls.h"
#include "features/GoldenBalls.h"
#include "features/GolfBalls.h"
#include "features/HiddenSpeedIndicators.h"
#include "features/IncreaseDifficulty.h"
#include "features/InvisiBalls.h"
#include "features/NoStumps.h"
#include "features/ShowPraco.h"
#include "features/SixtySeconds.h"
#include "features/SuperBat.h"
#include "features/SuperSixthBall.h"

#include <memory>

namespace zorvath {

// The features keep references to these collaborators, so each must live as long as the manager
// still applies or removes features.
void addLevelFeatures(FeatureManager& manager, GameState& gameState, GameDisplay& display,
    engine::SoundManager& soundManager, engine::TickProvider& tickProvider, BaseballSoundProvider& ballparkSounds)
{
    // The order here has no effect on play, since the manager files each object under its kind. A
    // second call would replace all the objects with new ones.
    manager.addFeatures(std::make_unique<SuperSixthBall>(gameState, display),
        std::make_unique<Baseballs>(gameState, display, soundManager, ballparkSounds),
        std::make_unique<NoStumps>(gameState, display, soundManager), std::make_unique<ShowPraco>(gameState),
        std::make_unique<GoldenBalls>(gameState, display, soundManager),
        std::make_unique<GlareLighting>(gameState, display, soundManager),
        std::make_unique<GolfBalls>(gameState, display, soundManager),
        std::make_unique<InvisiBalls>(gameState, display, soundManager),
        std::make_unique<HiddenSpeedIndicators>(gameState, display, soundManager),
        std::make_unique<BigStumps>(gameState, display, soundManager),
        std::make_unique<GlowBalls>(gameState, display, soundManager),
        std::make_unique<EvilEye>(gameState, display, soundManager), std::make_unique<EasyShots>(gameState),
        std::make_unique<SuperBat>(gameState), std::make_unique<SixtySeconds>(gameState, display),
        std::make_unique<IncreaseDifficulty>(tickProvider));
}

} // namespace zorvath
