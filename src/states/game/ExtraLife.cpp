/*
 * Chains the steps that put a batsman back into play, the end of one starting the next. enter()
 * runs the opening, timed by update(); after it the display's signals lead from addPlayer()
 * through the two add-player animations, and the help card's `complete` ends the chain with a
 * change of state. Signal handlers take their own listener off before they start the next step.
 * The life is added only after the second animation, so leaving earlier adds none.
 */
#include "states/game/ExtraLife.h"

#include "states/game/InitDelivery.h"
#include "states/game/InitSixtySecs.h"

#include "config/Constant.h"
#include "config/Level.h"
#include "display/GameDisplay.h"
#include "engine/fsm/StateMachine.h"
#include "features/FeatureManager.h"
#include "model/GameState.h"
#include "platform/DisplayObject.h"
#include "platform/Lifecycle.h"
#include "services/HelpScreens.h"
#include "services/ShotControl.h"

namespace zorvath {

ExtraLife::ExtraLife(engine::StateMachine& machine, GameState& gameState, FeatureManager& featureManager,
    ShotControl& shotControl, GameDisplay& display, HelpScreens& helpScreens, platform::DisplayObject& pauseButton,
    platform::Lifecycle& lifecycle)
    : machine_(machine)
    , gameState_(gameState)
    , featureManager_(featureManager)
    , shotControl_(shotControl)
    , display_(display)
    , helpScreens_(helpScreens)
    , pauseButton_(pauseButton)
    , lifecycle_(lifecycle)
    , opening_(display)
{ }

void ExtraLife::enter()
{
    countdown_.clear();
    LevelOpening::Options options;
    options.stadiumState = StadiumLight::spotlights;
    options.batsmanStillAtZoomIn = false;
    options.eyeShut = [this] { display_.showScore(gameState_.runs, gameState_.level, gameState_.balls); };
    // A null currentLevel gives SPEED_FAST here; opened() and cardDismissed() make the same test,
    // so the state then applies no features and goes on to InitDelivery.
    const int pace = gameState_.currentLevel != nullptr ? gameState_.currentLevel->pace : Constant::SPEED_FAST;
    opening_.start(pace, std::move(options), [this] { opened(); });
}

void ExtraLife::opened()
{
    if (gameState_.currentLevel != nullptr)
        featureManager_.applyFeatures(gameState_.currentLevel->features);
    // The batsman waits for a running lighting change. With none running there is no end to wait
    // for, so addPlayer() is called directly.
    if (display_.stadiumTransitionRunning()) {
        listeners_.add(display_.stadiumTransitionComplete(), this, &ExtraLife::addPlayer);
        return;
    }
    addPlayer();
}

void ExtraLife::addPlayer()
{
    listeners_.remove(display_.stadiumTransitionComplete(), this, &ExtraLife::addPlayer);
    listeners_.add(display_.addPlayer1Complete(), this, &ExtraLife::addPlayer1Complete);
    display_.showAddPlayer1();
}

void ExtraLife::addPlayer1Complete()
{
    listeners_.remove(display_.addPlayer1Complete(), this, &ExtraLife::addPlayer1Complete);
    display_.hideAddPlayer1();
    display_.showBatsmanStatic();
    display_.showBatsman();
    listeners_.add(display_.addPlayer2Complete(), this, &ExtraLife::addPlayer2Complete);
    display_.showAddPlayer2();
}

void ExtraLife::addPlayer2Complete()
{
    listeners_.remove(display_.addPlayer2Complete(), this, &ExtraLife::addPlayer2Complete);
    display_.hideAddPlayer2();
    // Added before showLives(), so that the display is given the count with the new life in it.
    gameState_.addExtraLife();
    display_.showLives(gameState_.lives, false);

    listeners_.add(helpScreens_.complete, this, &ExtraLife::cardDismissed);
    helpScreens_.showHelpForCurrentLevel();
    countdown_.start(0.001, [this] { lifecycle_.collectionHint(); });
    gameState_.playing = false;
}

void ExtraLife::cardDismissed()
{
    listeners_.remove(helpScreens_.complete, this, &ExtraLife::cardDismissed);
    gameState_.playing = true;
    pauseButton_.setVisible(true);
    if (gameState_.currentLevel != nullptr && gameState_.currentLevel->state == EntryState::InitSixtySecs)
        machine_.changeState<InitSixtySecs>();
    else
        machine_.changeState<InitDelivery>();
}

void ExtraLife::update(double seconds)
{
    if (opening_.counting()) {
        opening_.update(seconds);
        return;
    }
    countdown_.update(seconds);
}

// Also the way out when the state is left midway: the cancel and the clears keep a later update or
// signal from continuing the chain in a state that is no longer current.
void ExtraLife::exit()
{
    opening_.cancel();
    countdown_.clear();
    display_.hideRemoveAddPlayer();
    shotControl_.showButtons();
    listeners_.clear();
    helpScreens_.cleanUp();
}

} // namespace zorvath
