/*
 * Builds the game's states from one bundle of references and hands them to the state machine in a
 * single call. The constructor does all the work: its initialiser list fills the tuple, and its
 * body then registers the finished states. Afterwards `get` finds a state by its type, which
 * compiles only while each type appears once in the tuple.
 */
#include "GameStates.h"

#include "data/StoreManager.h"
#include "engine/events/TickProvider.h"
#include "engine/fsm/StateMachine.h"
#include "states/game/AdInterstitial.h"
#include "states/game/AdRewardedVideo.h"
#include "states/game/EndGame.h"
#include "states/game/ExtraLife.h"
#include "states/game/GameStats.h"
#include "states/game/InitDelivery.h"
#include "states/game/InitGame.h"
#include "states/game/InitLevel.h"
#include "states/game/InitSixtySecs.h"
#include "states/game/PlaySixtySecs.h"
#include "states/game/PreGame.h"
#include "states/game/RestartGame.h"
#include "states/game/ResumeGame.h"
#include "states/game/StartGame.h"
#include "states/game/Welcome.h"

namespace zorvath {

// The braces make the states in the order listed, which must match the tuple's order in the
// header. The bundle is read only during construction and is not kept, and the parts in it are not
// owned here. The stats, help, settings and game stats stores are dereferenced on the way, so they
// must exist beforehand.
GameStates::GameStates(const GameParts& p)
    : states_ {
        std::make_shared<PreGame>(
            p.machine, p.model, *p.stores.statsStore, *p.stores.helpStore, p.display, p.pauseButton),
        std::make_shared<Welcome>(p.machine, p.shotControl, p.helpScreens, p.analytics),
        std::make_shared<StartGame>(p.machine, p.ticks.fixedTick(), p.stores, p.screens, p.root, p.display),
        std::make_shared<InitGame>(p.machine, p.model, p.shotControl, p.display, p.pauseButton, p.sounds,
            *p.stores.settingsStore, p.random, p.lifecycle),
        std::make_shared<RestartGame>(
            p.machine, p.model, p.shotControl, p.display, p.pauseButton, p.sounds, p.features, p.random),
        std::make_shared<InitLevel>(
            p.machine, p.model, p.features, p.display, p.helpScreens, p.ticks, p.random, p.lifecycle),
        std::make_shared<InitDelivery>(p.machine, p.model, p.deliveries, p.features, p.display, p.helpScreens),
        std::make_shared<InitSixtySecs>(
            p.machine, p.model, p.features, p.display, p.helpScreens, p.pauseButton, p.sounds, p.lifecycle),
        std::make_shared<PlaySixtySecs>(p.machine, p.model, p.deliveries, p.display, p.pauseButton, p.sounds),
        std::make_shared<AdInterstitial>(p.machine, p.model, p.sounds, *p.stores.settingsStore),
        std::make_shared<EndGame>(p.machine, p.ticks.fixedTick(), p.model, p.shotControl, p.display, p.pauseButton,
            p.sounds, *p.stores.statsStore, p.root, p.adManager, p.platform),
        std::make_shared<AdRewardedVideo>(p.machine, p.ticks.fixedTick(), p.model, p.root, p.adManager, p.sounds,
            *p.stores.settingsStore, p.platform),
        std::make_shared<ExtraLife>(
            p.machine, p.model, p.features, p.shotControl, p.display, p.helpScreens, p.pauseButton, p.lifecycle),
        std::make_shared<GameStats>(p.machine, p.model, p.shotControl, p.ticks.fixedTick(), p.stores, p.display, p.root,
            p.pauseButton, p.sounds, p.lifecycle, p.screens),
        std::make_shared<ResumeGame>(p.machine, p.model, *p.stores.gameStatsStore, *p.stores.settingsStore, p.display,
            p.sounds, p.shotControl, p.pauseButton, p.ticks, p.features, p.helpScreens, p.random, p.lifecycle),
    }
{
    // Runs once the whole tuple is built: if a state's constructor throws, this call is not
    // reached. The states are passed as separate arguments in tuple order.
    std::apply([&p](const auto&... state) { p.machine.primeStates(state...); }, states_);
}

// Gives up this object's shares of the states; one lives on only while another `shared_ptr` holds
// it.
GameStates::~GameStates() = default;

} // namespace zorvath
