/*
 * Gives game-flow tests a running game over the shared flow fixture, with a log of state changes,
 * a way to run until a named state, and readers for the stage and the HUD. The constructor merges
 * its options into the shared ones, binds its references into the fixture it has just built and
 * starts the log. The destructor turns each error recorded in `f.errors` into a test failure.
 */
#include "flow/game/GameFlowFixture.h"

#include "art/scene/hud/HudLeftScore.h"
#include "art/scene/hud/HudRightTime.h"
#include "config/Level.h"
#include "config/Strokes.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <gtest/gtest.h>

namespace zorvath_flow_test {

GameFlowFixture::GameFlowFixture()
    : GameFlowFixture(Options {})
{ }

namespace {

zorvath_test_support::FlowFixture::Options flowOptions(const GameFlowFixture::Options& options)
{
    // The copy comes first, so the adverts, platform and level type of the outer options replace
    // whatever `flow` holds for them.
    zorvath_test_support::FlowFixture::Options flow = options.flow;
    flow.adverts = options.adverts;
    flow.platform = options.platform;
    flow.levelType = options.levelType;
    return flow;
}

} // namespace

// The references point into `f`, so `f` has to stay declared ahead of them in the class: members
// are initialised in declaration order.
GameFlowFixture::GameFlowFixture(Options options)
    : f(flowOptions(options))
    , display(f.display())
    , pauseButton(*f.parts().pauseButton())
    , network(*f.network)
    , adManager(f.parts().adManager())
    , machine(f.machine)
{
    changeLog_ = machine.stateChanged.connect(
        [this](const engine::StateChange& change) { changes.emplace_back(change.current); });
}

GameFlowFixture::~GameFlowFixture()
{
    for (const platform::UncaughtError& error : f.errors)
        ADD_FAILURE() << "An error escaped a frame: " << error.message;
}

bool GameFlowFixture::runUntilState(std::string_view name, double maxSeconds)
{
    return f.runUntil([this, name] { return machine.currentStateName() == name; }, maxSeconds);
}

bool GameFlowFixture::onStage(const platform::DisplayObject& object) const
{
    for (const platform::DisplayObject* at = &object; at != nullptr; at = at->parent()) {
        if (at == &f.stage)
            return true;
    }
    return false;
}

void GameFlowFixture::startLevel(int typeId)
{
    f.playLevel(typeId);
    f.gameState->startGame();
    f.gameState->saveCurrentLevelType();
    f.featureManager.applyFeatures(f.gameState->currentLevel->features);
}

std::string GameFlowFixture::hudText(std::string_view field) const
{
    // Any name other than "time" is looked up in the score panel. A child that is missing or is
    // not a text field reads as an empty string.
    const platform::DisplayObjectContainer* panel = field == "time"
        ? static_cast<const platform::DisplayObjectContainer*>(display.hudRightTime.get())
        : static_cast<const platform::DisplayObjectContainer*>(display.hudLeftScore.get());
    const auto* text = dynamic_cast<const platform::TextField*>(panel->getChildByName(field));
    return text != nullptr ? text->text() : std::string();
}

void GameFlowFixture::dismissCard()
{
    f.tapShot(zorvath::Strokes::SHOT_LEFT);
}

} // namespace zorvath_flow_test
