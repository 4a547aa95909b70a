#pragma once

#include "GameParts.h"
#include "GameServices.h"
#include "data/Analytics.h"
#include "engine/events/TickProvider.h"
#include "engine/fsm/StateMachine.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Event.h"
#include "platform/Signal.h"

#include <memory>

namespace zorvath {

class StoreManager;

// The controller: starts the ticks and the splash at once, has the game's parts built (`init`
// builds them over the frames the display takes to build itself), chooses the first real state
// after the splash and opens the pause menu when play must stop.
class Game : public platform::Subscriber {
public:
    Game(platform::DisplayObjectContainer& root, GameServices services, Analytics& analytics);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Builds the game on the stores; `initialisationComplete` follows some frames later.
    void init(StoreManager& stores, bool isMobile);
    // From now on the end of the splash leads into the game.
    void startApp();
    void appDeactivated();
    void appReactivated() { }

    [[nodiscard]] engine::State* currentState() const { return machine_.currentState(); }
    [[nodiscard]] std::string_view currentStateName() const { return machine_.currentStateName(); }

    // The long-lived parts, for the tests and the scripted player; none before they are built
    // (see GameParts for which come when).
    [[nodiscard]] engine::StateMachine& machine() { return machine_; }
    [[nodiscard]] engine::TickProvider& tickProvider() { return ticks_; }
    [[nodiscard]] platform::DisplayObjectContainer& container() { return container_; }
    [[nodiscard]] GameState* model() const { return parts_ ? &parts_->model() : nullptr; }
    [[nodiscard]] engine::SoundManager* soundManager() const { return parts_ ? &parts_->sounds() : nullptr; }
    [[nodiscard]] GameDisplay* display() const { return parts_ ? parts_->display() : nullptr; }
    [[nodiscard]] ShotControl* shotControl() const { return parts_ ? &parts_->shotControl() : nullptr; }
    [[nodiscard]] HelpScreens* helpScreens() const { return parts_ ? &parts_->helpScreens() : nullptr; }
    [[nodiscard]] DeliveryManagerProvider* deliveries() const { return parts_ ? parts_->deliveries() : nullptr; }
    [[nodiscard]] FeatureManager* featureManager() const { return parts_ ? &parts_->features() : nullptr; }
    [[nodiscard]] Pause* pause() const { return parts_ ? parts_->pause() : nullptr; }
    [[nodiscard]] platform::DisplayObject* pauseButton() const { return parts_ ? parts_->pauseButton() : nullptr; }

    platform::Signal<> initialisationComplete;

private:
    void partsBuilt();
    void splashComplete();
    void pauseButtonClicked(platform::Event& event);

    platform::DisplayObjectContainer& root_;
    GameServices services_;
    Analytics& analytics_;
    platform::DisplayObjectContainer container_;
    engine::TickProvider ticks_;
    engine::StateMachine machine_;
    StoreManager* stores_ { nullptr };
    std::unique_ptr<GameParts> parts_;
};

} // namespace zorvath
