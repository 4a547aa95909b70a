/*
 * Chains two help cards through one shared `complete` signal and then changes to InitGame. Each
 * show call returns whether there is a card to wait for: on true the next step is connected to the
 * signal, on false it is called directly, so a card that is not shown does not stall the sequence.
 */
#include "states/game/Welcome.h"

#include "data/Analytics.h"
#include "engine/fsm/StateMachine.h"
#include "services/HelpScreens.h"
#include "services/ShotControl.h"
#include "states/game/InitGame.h"

namespace zorvath {

Welcome::Welcome(
    engine::StateMachine& machine, ShotControl& shotControl, HelpScreens& helpScreens, Analytics& analytics)
    : machine_(machine)
    , shotControl_(shotControl)
    , helpScreens_(helpScreens)
    , analytics_(analytics)
{ }

void Welcome::enter()
{
    shotControl_.initialise();
    if (helpScreens_.showIntroHelp()) {
        listeners_.add(helpScreens_.complete, this, &Welcome::firstCardDismissed);
        return;
    }
    firstCardDismissed();
}

void Welcome::firstCardDismissed()
{
    // Also reached straight from enter, with no listener connected.
    listeners_.remove(helpScreens_.complete, this, &Welcome::firstCardDismissed);
    if (helpScreens_.showIntroHelp2()) {
        listeners_.add(helpScreens_.complete, this, &Welcome::secondCardDismissed);
        return;
    }
    secondCardDismissed();
}

void Welcome::secondCardDismissed()
{
    listeners_.remove(helpScreens_.complete, this, &Welcome::secondCardDismissed);
    analytics_.mainPlay();
    machine_.changeState<InitGame>();
}

void Welcome::exit()
{
    listeners_.clear();
    helpScreens_.cleanUp();
}

} // namespace zorvath
