/*
 * Leads into the sixty-second bonus by running a `LevelOpening` with its own lighting, face and
 * HUD callback, then applying the level's features and putting up the bonus card. Control passes
 * from `enter()` to `opened()` when the TVs have zoomed out, and from there to `cardDismissed()`,
 * which changes to `PlaySixtySecs`. `update()` drives two countdowns in turn, and `exit()` drops
 * whatever is still pending.
 */
#include "states/game/InitSixtySecs.h"

#include "states/game/PlaySixtySecs.h"

#include "config/Constant.h"
#include "config/Level.h"
#include "config/Strings.h"
#include "display/GameDisplay.h"
#include "engine/audio/SoundManager.h"
#include "engine/fsm/StateMachine.h"
#include "features/FeatureManager.h"
#include "model/GameState.h"
#include "platform/DisplayObject.h"
#include "platform/Lifecycle.h"
#include "services/HelpScreens.h"

namespace zorvath {

InitSixtySecs::InitSixtySecs(engine::StateMachine& machine, GameState& gameState, FeatureManager& featureManager,
    GameDisplay& display, HelpScreens& helpScreens, platform::DisplayObject& pauseButton,
    engine::SoundManager& soundManager, platform::Lifecycle& lifecycle)
    : machine_(machine)
    , gameState_(gameState)
    , featureManager_(featureManager)
    , display_(display)
    , helpScreens_(helpScreens)
    , pauseButton_(pauseButton)
    , soundManager_(soundManager)
    , lifecycle_(lifecycle)
    , opening_(display)
{ }

void InitSixtySecs::enter()
{
    countdown_.clear();
    LevelOpening::Options options;
    options.stadiumState = StadiumLight::bright;
    options.batsmanStillAtZoomOut = true;
    // The eye opens here even at random pace, and the face set below overrides the choice by pace.
    options.randomPaceKeepsEyeShut = false;
    options.face = Constant::BOWLO_FRAME_SINISTER;
    // Runs midway through the opening, so the HUD changes to the bonus score and a full 60 s clock
    // while the eye is shut.
    options.eyeShut = [this] {
        display_.showSixtySecsScore(static_cast<unsigned>(gameState_.runs), 60);
        display_.showHudRightTime();
    };
    const int pace = gameState_.currentLevel != nullptr ? gameState_.currentLevel->pace : Constant::SPEED_FAST;
    // The banner is put up before the lighting can answer, so an immediate answer finds it there.
    display_.showTiersText(Strings::TIER_SUPER_SIXTY_SECS, 0x000000, 0xFFFFFF);
    soundManager_.playSound("CrowdBigCheer");
    pauseButton_.setVisible(false);
    opening_.start(pace, std::move(options), [this] { opened(); });
}

void InitSixtySecs::opened()
{
    if (gameState_.currentLevel != nullptr)
        featureManager_.applyFeatures(gameState_.currentLevel->features);
    gameState_.sixtySecsInit();
    gameState_.sixtySecs = true;
    // Hooked up before the card is shown, so a completion raised inside that call is still heard.
    listeners_.add(helpScreens_.complete, this, &InitSixtySecs::cardDismissed);
    helpScreens_.showSuperSixtySecsHelp();
    soundManager_.loopSound("SuperSixtySecsMusic");
    // The hint waits for a later `update()` instead of running inside the opening's completion
    // callback.
    countdown_.start(0.001, [this] { lifecycle_.collectionHint(); });
}

void InitSixtySecs::cardDismissed()
{
    listeners_.remove(helpScreens_.complete, this, &InitSixtySecs::cardDismissed);
    machine_.changeState<PlaySixtySecs>();
}

void InitSixtySecs::update(double seconds)
{
    if (opening_.counting()) {
        opening_.update(seconds);
        // The tick that ends a pause of the opening is not also spent on `countdown_`.
        return;
    }
    countdown_.update(seconds);
}

void InitSixtySecs::exit()
{
    // Leaving midway must not let `opened()` run later, as it would set the bonus flag and start
    // the music under another state.
    opening_.cancel();
    listeners_.clear();
    helpScreens_.cleanUp();
    countdown_.clear();
}

} // namespace zorvath
