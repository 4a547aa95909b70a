/*
 * Plays one delivery per visit and picks the next state from its result. enter() sets up the
 * stumps and may show up to two help cards before the ball; both report through
 * helpScreens_.complete, so one card's handler is removed before the other card is shown. bowl()
 * then hands control to a delivery manager, whose `complete` brings it back to deliveryComplete(),
 * where every branch ends in a change of state.
 */
#include "states/game/InitDelivery.h"

#include "states/game/AdInterstitial.h"
#include "states/game/EndGame.h"
#include "states/game/InitSixtySecs.h"

#include "config/Level.h"
#include "display/GameDisplay.h"
#include "engine/fsm/StateMachine.h"
#include "features/FeatureManager.h"
#include "model/Delivery.h"
#include "model/GameState.h"
#include "services/HelpScreens.h"
#include "states/delivery/DeliveryManager.h"
#include "states/delivery/DeliveryManagerProvider.h"

namespace zorvath {

namespace {

constexpr int HIT_TUTORIAL_AFTER = 3;

} // namespace

InitDelivery::InitDelivery(engine::StateMachine& machine, GameState& gameState, DeliveryManagerProvider& provider,
    FeatureManager& featureManager, GameDisplay& display, HelpScreens& helpScreens)
    : machine_(machine)
    , gameState_(gameState)
    , provider_(provider)
    , featureManager_(featureManager)
    , display_(display)
    , helpScreens_(helpScreens)
{ }

void InitDelivery::enter()
{
    showStumps();
    if (gameState_.balls == 5 && gameState_.superSixthBall) {
        // The listener goes on before the card is asked for. If the call returns false there is no
        // card to wait for, and hittingCard() takes the listener off again.
        listeners_.add(helpScreens_.complete, this, &InitDelivery::superBallCardDismissed);
        const bool shown
            = gameState_.lives < 3 ? helpScreens_.showSuperBallLifeHelp() : helpScreens_.showSuperBallSSSHelp();
        if (shown)
            return;
    }
    hittingCard();
}

void InitDelivery::showStumps()
{
    if (gameState_.noStumps)
        return;
    if (gameState_.bigStumps)
        display_.bigStumps();
    else
        display_.restoreStumps();
}

void InitDelivery::superBallCardDismissed()
{
    hittingCard();
}

void InitDelivery::hittingCard()
{
    listeners_.remove(helpScreens_.complete, this, &InitDelivery::superBallCardDismissed);
    if (gameState_.showHitTutorialCount >= HIT_TUTORIAL_AFTER) {
        // Reset before the card is shown, because its dismissal calls hittingCard() again: a count
        // of 3 becomes 0, the card is dismissed, 0 is below 3 and the ball is bowled. Without the
        // reset the card would come back each time.
        gameState_.showHitTutorialCount = 0;
        listeners_.add(helpScreens_.complete, this, &InitDelivery::hittingCardDismissed);
        helpScreens_.showHelpScreen("HelpHitting");
        return;
    }
    bowl();
}

void InitDelivery::hittingCardDismissed()
{
    listeners_.remove(helpScreens_.complete, this, &InitDelivery::hittingCardDismissed);
    hittingCard();
}

void InitDelivery::bowl()
{
    deliveryManager_ = &provider_.newDeliveryManager();
    listeners_.add(deliveryManager_->complete, this, &InitDelivery::deliveryComplete);
    deliveryManager_->startNewDelivery();
}

void InitDelivery::deliveryComplete(DeliveryManager& manager)
{
    listeners_.remove(manager.complete, this, &InitDelivery::deliveryComplete);
    if (manager.delivery.isOut)
        showStumps();

    // Lives are tested before balls, so losing the last life on the last ball ends the game.
    // Features are removed here because this road does not pass through InitLevel, which otherwise
    // removes the old level's features.
    if (gameState_.lives == 0) {
        if (gameState_.currentLevel != nullptr)
            featureManager_.removeFeatures(gameState_.currentLevel->features);
        machine_.changeState<EndGame>();
    } else if (gameState_.balls == 0) {
        if (gameState_.playSixtySecs) {
            machine_.changeState<InitSixtySecs>();
            // Cleared after the call, so code run within changeState() still sees the flag set;
            // the next level end then goes to AdInterstitial.
            gameState_.playSixtySecs = false;
        } else {
            machine_.changeState<AdInterstitial>();
        }
    } else {
        machine_.changeState<InitDelivery>();
    }
}

// The manager belongs to the provider, so the pointer is only forgotten, not deleted.
void InitDelivery::exit()
{
    listeners_.clear();
    helpScreens_.cleanUp();
    deliveryManager_ = nullptr;
}

} // namespace zorvath
