#pragma once

#include "GameServices.h"
#include "engine/events/TickProvider.h"
#include "engine/fsm/StateMachine.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/Signal.h"
#include "services/Analytics.h"

#include <memory>

namespace engine {
class SoundManager;
}

namespace zorvath {

class AdManager;
class GameState;
class StoreManager;

// The controller and composition root: builds every long-lived object once, registers the game
// states, chooses the first real state after the splash and opens the pause menu when play must
// stop. Construction starts the ticks and the splash at once; `init` builds the rest.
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

    [[nodiscard]] engine::StateMachine& machine() { return machine_; }
    [[nodiscard]] engine::TickProvider& tickProvider() { return ticks_; }
    [[nodiscard]] GameState* model() const { return model_.get(); }
    [[nodiscard]] engine::SoundManager* soundManager() const { return sounds_.get(); }
    [[nodiscard]] platform::DisplayObjectContainer& container() { return container_; }

    platform::Signal<> initialisationComplete;

private:
    void splashComplete();

    platform::DisplayObjectContainer& root_;
    GameServices services_;
    Analytics& analytics_;
    platform::DisplayObjectContainer container_;
    engine::TickProvider ticks_;
    engine::StateMachine machine_;
    StoreManager* stores_ { nullptr };
    std::unique_ptr<AdManager> adManager_;
    std::unique_ptr<GameState> model_;
    std::unique_ptr<engine::SoundManager> sounds_;
};

} // namespace zorvath
