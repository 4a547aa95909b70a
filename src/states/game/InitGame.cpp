/*
 * Resets the game and plays a timed opening show before the first level. enter() prepares model,
 * sound and display and fills a queue of events; update() adds up the time since entry and runs
 * those that are due. The last event calls begin(), which moves on to InitLevel.
 */
#include "states/game/InitGame.h"

#include "states/game/InitLevel.h"

#include "config/Constant.h"
#include "config/Levels.h"
#include "config/Strings.h"
#include "data/SettingsStore.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "engine/fsm/StateMachine.h"
#include "model/GameState.h"
#include "platform/DisplayObject.h"
#include "platform/Lifecycle.h"
#include "services/ShotControl.h"

namespace zorvath {

InitGame::InitGame(engine::StateMachine& machine, GameState& gameState, ShotControl& shotControl, GameDisplay& display,
    platform::DisplayObject& pauseButton, engine::SoundManager& soundManager, SettingsStore& settingsStore,
    RandomSource& random, platform::Lifecycle& lifecycle)
    : machine_(machine)
    , gameState_(gameState)
    , shotControl_(shotControl)
    , display_(display)
    , pauseButton_(pauseButton)
    , soundManager_(soundManager)
    , settingsStore_(settingsStore)
    , random_(random)
    , lifecycle_(lifecycle)
{ }

void InitGame::enter()
{
    countUp = 0;
    gameState_.reset();
    // Must come before InitLevel, which fetches its level from this sequence.
    Levels::generateNewLevels(random_);

    gameState_.playing = true;
    soundManager_.stopAllSounds();
    pauseButton_.setVisible(true);
    shotControl_.initialise();
    // Started after stopAllSounds(), which would otherwise end it. The loop is started with sound
    // off as well, at volume 0.
    soundManager_.loopSound("CrowdAmbient");
    if (settingsStore_.soundOn()) {
        soundManager_.setVolume(1);
        soundManager_.fadeIn(1);
    } else {
        soundManager_.setVolume(0);
    }

    display_.showScore(gameState_.runs, gameState_.level, gameState_.balls);
    // The 3 is written out rather than read from gameState_.lives, so it must agree with the
    // number of lives a new game has.
    display_.showLives(3);
    display_.showVaridovuzeSpeedInfo();
    display_.setVaridovuzeExpression(Constant::BOWLO_FRAME_STRAIGHT);

    // The lambdas refer to the GameDisplay itself through this name, so they stay valid after
    // enter() returns, as long as the display lives.
    GameDisplay& d = display_;
    events.clear();
    events.emplace_back(0.1, [&d] { d.showTiersText(Strings::TIER_BRANTIMORE, 0xFFFFFF, 0xFF0000); });
    events.emplace_back(0.5, [&d] { d.showTvVaridovuze(); });
    events.emplace_back(0.8, [&d] { d.showSearchlights(); });
    events.emplace_back(1.0, [this] { soundManager_.playSound("CrowdBigCheer"); });
    events.emplace_back(1.2, [&d] { d.showBatsmanAnimation("Wave", 1, "", false); });
    events.emplace_back(1.5, [&d] { d.showCameras(); });
    events.emplace_back(2.0, [&d] { d.alterStadiumState(StadiumLight::spotlights); });
    events.emplace_back(2.2, [&d] { d.hideSearchlights(); });
    events.emplace_back(4.3, [&d] { d.hideCameras(); });
    events.emplace_back(5.0, [&d] { d.showBatsmanStatic(); });
    events.emplace_back(SHOW_LENGTH, [this] { begin(); });

    lifecycle_.collectionHint();
}

void InitGame::begin()
{
    gameState_.startGame();
    machine_.changeState<InitLevel>();
}

void InitGame::update(double seconds)
{
    // Event times count from entry, not from the event before: a first step of 0.6 s passes both
    // 0.1 and 0.5.
    countUp += seconds;
    engine::StateEvent::runDue(events, countUp);
}

void InitGame::exit()
{
    // Leaving before the show ends drops the queued begin(), so startGame() is not called.
    events.clear();
    display_.hideTiers();
}

} // namespace zorvath
