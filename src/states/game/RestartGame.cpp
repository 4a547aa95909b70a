#include "states/game/RestartGame.h"

#include "states/game/InitLevel.h"

#include "config/Constant.h"
#include "config/Level.h"
#include "config/Levels.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "engine/fsm/StateMachine.h"
#include "features/FeatureManager.h"
#include "model/GameState.h"
#include "platform/DisplayObject.h"
#include "services/ShotControl.h"

namespace zorvath {

RestartGame::RestartGame(engine::StateMachine& machine, GameState& gameState, ShotControl& shotControl,
    GameDisplay& display, platform::DisplayObject& pauseButton, engine::SoundManager& soundManager,
    FeatureManager& featureManager, RandomSource& random)
    : machine_(machine)
    , gameState_(gameState)
    , shotControl_(shotControl)
    , display_(display)
    , pauseButton_(pauseButton)
    , soundManager_(soundManager)
    , featureManager_(featureManager)
    , random_(random)
{ }

void RestartGame::enter()
{
    if (gameState_.currentLevel != nullptr)
        featureManager_.removeFeatures(gameState_.currentLevel->features);
    gameState_.reset();
    Levels::generateNewLevels(random_);

    pauseButton_.setVisible(true);
    shotControl_.initialise();
    soundManager_.stopAllSounds();
    soundManager_.loopSound("CrowdAmbient");

    // From the scene a new launch starts with, whatever the cancelled game left on it (a banner,
    // a result, a hidden speed, a zoom or a wind-up under way), then on to the start of play.
    display_.reset();
    display_.alterStadiumState(StadiumLight::spotlights);
    display_.setVaridovuzeExpression(Constant::BOWLO_FRAME_STRAIGHT);
    display_.showTvVaridovuze();
    display_.showBatsmanStatic();
    display_.restoreStumps();
    display_.hideSearchlights();
    display_.hideCameras();
    display_.hideHudRightTime();
    display_.resetHudColour();
    display_.showScore(gameState_.runs, gameState_.level, gameState_.balls);
    display_.showLives(gameState_.lives);

    gameState_.startGame();
    machine_.changeState<InitLevel>();
}

} // namespace zorvath
