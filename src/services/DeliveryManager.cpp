/*
 * Drives a delivery through a state machine updated from the tick provider, with NullState
 * standing for no delivery in play. Ending and cancelling both return the machine to that state
 * and stop its updates; only ending tells the listeners of `complete`.
 */
#include "services/DeliveryManager.h"

#include "engine/events/TickProvider.h"
#include "states/NullState.h"

#include <memory>

namespace zorvath {

DeliveryManager::DeliveryManager(Delivery& delivery, GameState& gameState, engine::TickProvider& tickProvider,
    ShotControl& shotControl, GameDisplay& display, BallAnimator& ballAnimator, engine::SoundManager& soundManager,
    FeatureManager& featureManager, BaseballSoundProvider& baseballSoundProvider, HelpScreens& helpScreens,
    RandomSource& random)
    : delivery(delivery)
    , gameState(gameState)
    , tickProvider(tickProvider)
    , shotControl(shotControl)
    , display(display)
    , ballAnimator(ballAnimator)
    , soundManager(soundManager)
    , featureManager(featureManager)
    , baseballSoundProvider(baseballSoundProvider)
    , helpScreens(helpScreens)
    , random(random)
{
    fsm.primeStates(std::make_shared<NullState>());
}

DeliveryManager::~DeliveryManager() = default;

void DeliveryManager::startNewDelivery(bool /*isShort*/)
{
    tickProvider.add(&fsm, &engine::StateMachine::update);
}

bool DeliveryManager::inPlay() const
{
    // A machine that has no current state yet also counts as not in play.
    return fsm.currentState() != nullptr && !fsm.currentIs<NullState>();
}

void DeliveryManager::endDelivery()
{
    if (!inPlay())
        return;
    fsm.changeState<NullState>();
    tickProvider.remove(&fsm, &engine::StateMachine::update);
    // Dispatched last, so listeners find inPlay() false and a delivery they start from here keeps
    // its tick registration.
    complete.dispatch(*this);
}

void DeliveryManager::cancelDelivery()
{
    if (fsm.currentIs<NullState>())
        return;
    fsm.changeState<NullState>();
    tickProvider.remove(&fsm, &engine::StateMachine::update);
}

} // namespace zorvath
