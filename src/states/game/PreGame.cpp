/*
 * Resets the model and the display, then picks the next state by the stored count of games played.
 * With none played, the help store is reset as well before the welcome.
 */
#include "states/game/PreGame.h"

#include "data/HelpStore.h"
#include "data/Id.h"
#include "data/StatsStore.h"
#include "display/GameDisplay.h"
#include "engine/fsm/StateMachine.h"
#include "model/GameState.h"
#include "platform/DisplayObject.h"
#include "states/game/StartGame.h"
#include "states/game/Welcome.h"

namespace zorvath {

PreGame::PreGame(engine::StateMachine& machine, GameState& gameState, StatsStore& statsStore, HelpStore& helpStore,
    GameDisplay& display, platform::DisplayObject& pauseButton)
    : machine_(machine)
    , gameState_(gameState)
    , statsStore_(statsStore)
    , helpStore_(helpStore)
    , display_(display)
    , pauseButton_(pauseButton)
{ }

void PreGame::enter()
{
    gameState_.reset();
    pauseButton_.setVisible(false);
    display_.reset();
    if (statsStore_.retrieve(Id::statsGamesPlayed) > 0) {
        machine_.changeState<StartGame>();
        // The change of state is already made; going on would reset the help and change state a
        // second time.
        return;
    }
    helpStore_.resetAll();
    machine_.changeState<Welcome>();
}

} // namespace zorvath
