/*
 * Sets up the level given by gameState_.level and leads into its entry state. enter() swaps the
 * level data and starts the opening; opened() applies the new features and, if they set off a
 * lighting change, waits for its signal before levelReady(). A sixty-second level starts from
 * there at once, while others show a help card first, with `playing` false until it is dismissed.
 */
#include "states/game/InitLevel.h"

#include "states/game/InitDelivery.h"
#include "states/game/InitSixtySecs.h"

#include "config/Constant.h"
#include "config/Level.h"
#include "config/Levels.h"
#include "display/GameDisplay.h"
#include "engine/events/TickProvider.h"
#include "engine/fsm/StateMachine.h"
#include "features/FeatureManager.h"
#include "model/GameState.h"
#include "platform/Lifecycle.h"
#include "services/HelpScreens.h"

namespace zorvath {

InitLevel::InitLevel(engine::StateMachine& machine, GameState& gameState, FeatureManager& featureManager,
    GameDisplay& display, HelpScreens& helpScreens, engine::TickProvider& tickProvider, RandomSource& random,
    platform::Lifecycle& lifecycle)
    : machine_(machine)
    , gameState_(gameState)
    , featureManager_(featureManager)
    , display_(display)
    , helpScreens_(helpScreens)
    , tickProvider_(tickProvider)
    , random_(random)
    , lifecycle_(lifecycle)
    , opening_(display)
{ }

void InitLevel::enter()
{
    // One percent faster per level: level 5 gives 1.05. exit() does not restore it, so it stays in
    // force for the states that follow.
    tickProvider_.speedAdjust = 1 + 0.01 * gameState_.level;
    countdown_.clear();
    // The old level's features must go before currentLevel is pointed at the new one, as the list
    // to remove is read through it. It may be null, with nothing to remove.
    if (gameState_.currentLevel != nullptr)
        featureManager_.removeFeatures(gameState_.currentLevel->features);
    // Only the address is kept, so the level must stay in place inside Levels while it is current.
    // saveCurrentLevelType() comes after, when the new level is set.
    gameState_.currentLevel = &Levels::getLevel(gameState_.level, random_);
    gameState_.saveCurrentLevelType();

    LevelOpening::Options options;
    options.stadiumState = StadiumLight::spotlights;
    options.eyeShut = [this] { display_.showScore(gameState_.runs, gameState_.level, gameState_.balls); };
    opening_.start(gameState_.currentLevel->pace, std::move(options), [this] { opened(); });
}

void InitLevel::opened()
{
    // Applied only once the opening is over, so the new level's features do not show during it.
    featureManager_.applyFeatures(gameState_.currentLevel->features);
    // A feature may have started a lighting change; the level waits until it is done.
    if (display_.stadiumTransitionRunning()) {
        listeners_.add(display_.stadiumTransitionComplete(), this, &InitLevel::featuresApplied);
        return;
    }
    levelReady();
}

void InitLevel::featuresApplied()
{
    listeners_.remove(display_.stadiumTransitionComplete(), this, &InitLevel::featuresApplied);
    levelReady();
}

void InitLevel::levelReady()
{
    // This road skips the card, so it sets `playing` itself instead of leaving that to
    // cardDismissed().
    if (gameState_.currentLevel->state == EntryState::InitSixtySecs) {
        gameState_.playing = true;
        machine_.changeState<InitSixtySecs>();
        return;
    }
    listeners_.add(helpScreens_.complete, this, &InitLevel::cardDismissed);
    helpScreens_.showHelpForCurrentLevel();
    // On the next frame, with the card up.
    countdown_.start(0.001, [this] { lifecycle_.collectionHint(); });
    gameState_.playing = false;
}

void InitLevel::cardDismissed()
{
    listeners_.remove(helpScreens_.complete, this, &InitLevel::cardDismissed);
    gameState_.playing = true;
    if (gameState_.currentLevel->state == EntryState::InitSixtySecs)
        machine_.changeState<InitSixtySecs>();
    else
        machine_.changeState<InitDelivery>();
}

void InitLevel::update(double seconds)
{
    // One of the two counts at a time; a step that ends the opening must not count on this frame.
    if (opening_.counting()) {
        opening_.update(seconds);
        return;
    }
    countdown_.update(seconds);
}

void InitLevel::exit()
{
    // Stops an opening that is still running, so opened() is not called after the state is left.
    // Clearing the listeners does the same for a lighting change or a card still being waited for.
    opening_.cancel();
    listeners_.clear();
    helpScreens_.cleanUp();
    countdown_.clear();
}

} // namespace zorvath
