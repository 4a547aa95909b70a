#include "flow/game/GameFlowFixture.h"

#include "art/scene/hud/HudLeftScore.h"
#include "art/scene/hud/HudRightTime.h"
#include "config/Levels.h"
#include "features/LevelFeatures.h"
#include "nativeExtensions/mopub/MoPub.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <gtest/gtest.h>

namespace zorvath_flow_test {

GameFlowFixture::GameFlowFixture()
    : GameFlowFixture(Options {})
{ }

GameFlowFixture::GameFlowFixture(Options options)
    : f(options.flow)
    , display(f.display())
    , network(f.timers, f.clock, f.lifecycle, options.adverts)
    , options_(std::move(options))
    , screenServices_ { f.analytics, [](const std::string&) {}, nullptr }
{
    if (options_.levelType.has_value())
        zorvath::Levels::fillWith(options_.levelType);
    network.install(f.extensions, std::string(zorvath::MoPub::EXTENSION_ID));
    adManager = std::make_unique<zorvath::AdManager>(*f.stores->statsStore, f.extensions);

    zorvath::addLevelFeatures(f.featureManager, *f.gameState, display, f.soundManager, f.ticks, f.baseballSounds);
    f.root.addChild(pauseButton);
    zorvath::DeliveryManagerProvider& provider = f.deliveries();

    states_ = std::make_unique<zorvath::GameStates>(zorvath::GameParts { machine, f.ticks, *f.gameState, *f.stores,
        f.shotControl, display, pauseButton, f.soundManager, f.featureManager, *f.helpScreens, provider, *adManager,
        f.root, f.random, f.lifecycle, f.analytics, screenServices_, options_.platform });

    changeLog_ = machine.stateChanged.connect(
        [this](const engine::StateChange& change) { changes.emplace_back(change.current); });
    f.ticks.addFixed(&machine, &engine::StateMachine::update);
}

GameFlowFixture::~GameFlowFixture()
{
    for (const platform::UncaughtError& error : f.errors)
        ADD_FAILURE() << "An error escaped a frame: " << error.message;
    f.ticks.removeFixed(&machine, &engine::StateMachine::update);
    adManager.reset();
    zorvath::MoPub::reset();
    zorvath::Levels::reset();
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
