#include "states/game/AdInterstitial.h"

#include "states/game/InitLevel.h"

#include "data/SettingsStore.h"
#include "engine/audio/SoundManager.h"
#include "engine/fsm/StateMachine.h"
#include "model/GameState.h"

namespace zorvath {

AdInterstitial::AdInterstitial(engine::StateMachine& machine, GameState& gameState, engine::SoundManager& soundManager,
    SettingsStore& settingsStore)
    : machine_(machine)
    , gameState_(gameState)
    , soundManager_(soundManager)
    , settingsStore_(settingsStore)
{ }

void AdInterstitial::enter()
{
    ++gameState_.levelsSinceInterstitial;
    gameState_.playing = true;
    // With the sound on, every change of level brings it in again from silence.
    if (settingsStore_.soundOn()) {
        soundManager_.setVolume(1);
        soundManager_.fadeIn(1);
    }
    machine_.changeState<InitLevel>();
}

} // namespace zorvath
