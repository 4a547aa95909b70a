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
        helpScreens_.complete.add(this, &Welcome::firstCardDismissed);
        return;
    }
    firstCardDismissed();
}

void Welcome::firstCardDismissed()
{
    helpScreens_.complete.remove(this, &Welcome::firstCardDismissed);
    if (helpScreens_.showIntroHelp2()) {
        helpScreens_.complete.add(this, &Welcome::secondCardDismissed);
        return;
    }
    secondCardDismissed();
}

void Welcome::secondCardDismissed()
{
    helpScreens_.complete.remove(this, &Welcome::secondCardDismissed);
    analytics_.mainPlay();
    machine_.changeState<InitGame>();
}

void Welcome::exit()
{
    helpScreens_.complete.remove(this, &Welcome::firstCardDismissed);
    helpScreens_.complete.remove(this, &Welcome::secondCardDismissed);
    helpScreens_.cleanUp();
}

} // namespace zorvath
