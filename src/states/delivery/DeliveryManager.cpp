#include "states/delivery/DeliveryManager.h"

#include "display/BallAnimator.h"
#include "engine/events/TickProvider.h"
#include "states/NullState.h"
#include "states/delivery/BallApproaching.h"
#include "states/delivery/BallPassedBat.h"
#include "states/delivery/BowlComplete.h"
#include "states/delivery/InitBowl.h"
#include "states/delivery/InitBowlShort.h"
#include "states/delivery/WaitForDeadBall.h"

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
    fsm.primeStates(std::make_shared<InitBowl>(fsm, gameState, delivery, display, ballAnimator, random),
        std::make_shared<InitBowlShort>(fsm, gameState, delivery, display, ballAnimator, random),
        std::make_shared<BallApproaching>(
            fsm, gameState, delivery, shotControl, display, ballAnimator, tickProvider, soundManager, random),
        std::make_shared<BallPassedBat>(fsm, gameState, delivery, shotControl, ballAnimator, display, random),
        std::make_shared<WaitForDeadBall>(fsm, gameState, delivery, shotControl, display, ballAnimator, random),
        std::make_shared<BowlComplete>(fsm, *this, gameState, delivery, display, ballAnimator, soundManager,
            featureManager, baseballSoundProvider, helpScreens, random),
        std::make_shared<NullState>());
}

// A ball still in play when the manager goes (the application closing) leaves nothing behind
// on the shared signals.
DeliveryManager::~DeliveryManager()
{
    if (inPlay())
        cancelDelivery();
}

void DeliveryManager::startNewDelivery(bool isShort)
{
    tickProvider.add(&fsm, &engine::StateMachine::update);
    if (isShort)
        fsm.changeState<InitBowlShort>();
    else
        fsm.changeState<InitBowl>();
}

bool DeliveryManager::inPlay() const
{
    return fsm.currentState() != nullptr && !fsm.currentIs<NullState>();
}

void DeliveryManager::endDelivery()
{
    if (!inPlay())
        return;
    ballAnimator.endPlayback();
    fsm.changeState<NullState>();
    tickProvider.remove(&fsm, &engine::StateMachine::update);
    complete.dispatch(*this);
}

// The machine leaves the ball's state before the playback ends, so the end of the path reaches
// no state that would take it as a dead ball and process the cancelled ball into the model.
void DeliveryManager::cancelDelivery()
{
    if (fsm.currentIs<NullState>())
        return;
    fsm.changeState<NullState>();
    ballAnimator.endPlayback();
    tickProvider.remove(&fsm, &engine::StateMachine::update);
}

} // namespace zorvath
